#pragma once

#include "core/Expected.h"
#include "intake/ExtensionState.h"

#include <QString>

// Registers vexlo-native-host with one browser of the current user: the manifest
// in the browser's own folder (what packaging/install-native-host writes for all of
// them at once), from the same templates, naming this build's host program.
class NativeHostRegistration
{
public:
    explicit NativeHostRegistration(QString hostProgram = defaultHostProgram());

    // The host beside the running program (an installed or a built Vexlo), else on PATH.
    static QString defaultHostProgram();
    static QString userManifest(const ExtensionState::Browser& browser);

    QString hostProgram() const { return m_hostProgram; }

    // Whether the user's own manifest is there, whatever it names.
    static bool isInstalled(const ExtensionState::Browser& browser);
    // Errors carry the text to show.
    Expected<void, QString> install(const ExtensionState::Browser& browser) const;
    static Expected<void, QString> remove(const ExtensionState::Browser& browser);

private:
    QString m_hostProgram;
};
