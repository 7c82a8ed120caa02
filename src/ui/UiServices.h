#pragma once

class AppSettings;
class Clipboard;
class Clock;
class DownloadManager;
class ExtensionState;
class FileManager;
class LocalServer;
class Paths;
class Prompter;
class UpdaterController;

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
    // The desktop program's; tests of views that do not show them leave them out.
    ExtensionState* extensionState = nullptr;
    const LocalServer* captureServer = nullptr;
    UpdaterController* updater = nullptr;
};
