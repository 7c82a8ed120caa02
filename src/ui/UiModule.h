#pragma once

class QQmlEngine;

// The views' QML module ("import Vexlo"): its types, files and image providers.
namespace UiModule {

// Makes `engine` ready to load the module's files: the module's import path, the
// symbol icons ("image://symbol/..."), and Breeze behind the user's icon theme.
void prepare(QQmlEngine& engine);

} // namespace UiModule
