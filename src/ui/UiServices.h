#pragma once

class AppSettings;
class Clipboard;
class Clock;
class DownloadManager;
class ExtensionState;
class FileManager;
class Paths;
class Prompter;

// What the views act through. The program hands over its own objects; tests hand
// over a manager on the loopback fixtures and fakes of the desktop services.
struct UiServices
{
    DownloadManager& manager;
    AppSettings& settings;
    const Paths& paths;
    Prompter& prompter;
    Clipboard& clipboard;
    FileManager& fileManager;
    Clock& clock;
    // Whether the browser extension reaches Vexlo; none where nothing watches it.
    ExtensionState* extensionState = nullptr;
};
