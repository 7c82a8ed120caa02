#pragma once

#include <QStringList>

// One open-source program or library Vexlo runs or links, as the Open Source pane
// lists it: the version present on this computer, its licence, and where its exact
// source code is.
struct ThirdPartyComponent
{
    QString id;
    QString name;
    // Empty when the version query gives none (not installed, say).
    QString version;
    QString purpose;
    QString license;
    QString homepage;
    // The exact source archive of `version`, or the releases page without a version.
    QString sourceURL;
    bool exactVersion = false;
    // Part of Vexlo itself rather than installed later.
    bool bundled = false;
    // Names of licence texts in the resources (OpenSource::licenseText).
    QStringList licenseFiles;
    // Names of build-information files in the resources.
    QStringList buildInfo;

    bool operator==(const ThirdPartyComponent&) const = default;
};
