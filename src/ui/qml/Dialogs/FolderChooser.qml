import QtQuick
import QtQuick.Dialogs
import Vexlo

// The prompter's folder question: folders only, a new one can be made, opened at
// the request's text.
FolderDialog {
    id: chooser

    required property PromptRequest request

    title: request.message
    currentFolder: "file://" + encodeURI(request.text).replace(/#/g, "%23").replace(/\?/g, "%3F")
    onAccepted: request.answerPath(selectedFolder)
    onRejected: request.dismiss()
}
