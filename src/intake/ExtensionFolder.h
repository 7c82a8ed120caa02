#pragma once

#include <QString>

#include <optional>

// The browser extension as a folder the user loads unpacked ("Load unpacked" in a
// Chromium-family browser, a temporary add-on in Firefox).
namespace ExtensionFolder {

// A fresh, writable copy of the extension shipped in the program's resources, in
// Vexlo's data folder (the copy a browser loaded before is replaced). None when the
// copy could not be made.
std::optional<QString> refresh(const QString& supportFolder);

} // namespace ExtensionFolder
