#pragma once

#include <QString>

// File names that come from outside (a browser's suggestion, a server, a torrent)
// made safe to write inside a download folder: never a path, never a special
// name, never longer than a file system allows.
namespace SafeFileName {

// The name handed to aria2 as its "out" option: path and shell-special characters
// become underscores, as do control characters and bidirectional controls; "." and ".." become "_"; the name
// is cut so that it and `suffix` fit in 243 bytes, keeping its extension, which
// leaves room in a 255-byte file name for aria2's control file beside it.
QString forEngine(const QString& suggested, const QString& suffix = {});

// The name with every bidirectional control character (the embeddings, overrides and
// isolates, and the marks) turned into an underscore: "invoice\u202Efdp.exe" would
// otherwise show as a PDF while it is a program.
QString withoutBidiControls(const QString& name);

} // namespace SafeFileName
