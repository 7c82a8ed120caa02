#pragma once

// What the download manager decides about aria2c from the settings, each time it starts
// the engine. The defaults are those of a fresh installation.
struct Aria2LaunchConfig
{
    int maxConcurrent = 5;
    int connectionsPerServer = 16;
    // KiB per second; 0 or less is unlimited.
    int speedLimitKB = 0;
    bool seedAfterComplete = false;
    double seedRatio = 1.0;
    int btListenPort = 51413;
    bool enableDHT = true;
    int maxRetries = 5;
};
