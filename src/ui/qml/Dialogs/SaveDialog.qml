import QtQuick
import QtQuick.Dialogs
import Vexlo

// The prompter's save question: where to write a file, opened at the proposed one.
FileDialog {
    id: chooser

    required property PromptRequest request

    title: request.message
    fileMode: FileDialog.SaveFile
    onAccepted: request.answerPath(selectedFile)
    onRejected: request.dismiss()
}
