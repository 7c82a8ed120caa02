#pragma once

#include <QList>
#include <QStringView>
#include <QUrl>

// Finds the links written in free text: "scheme://host..." of any scheme, and
// magnet links (which are reported so that tracker links inside them are not
// mistaken for links of their own). Links written without a scheme are not
// recognised: a bare "photo_01.jpg" or "example.com" stays text.
//
// A link ends at white space, at a double quote or angle bracket, at the single
// quote that closes a link opened by one, at a closing bracket
// that was not opened inside it, and before trailing sentence punctuation, so
// links in prose, in <...>, in quotes, in parentheses and in Markdown [text](url)
// come out clean, while a balanced "_(film)" stays part of its link.
//
// Runs in time linear in the length of the text, whatever the text holds.
namespace LinkDetector {

QList<QUrl> detect(QStringView text);

} // namespace LinkDetector
