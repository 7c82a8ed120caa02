#include "core/JsonWriter.h"

#include <algorithm>
#include <cstdio>

JsonWriter::JsonWriter(Style style)
    : m_style(style)
{
}

void JsonWriter::newline()
{
    if (m_style != Style::pretty)
        return;
    m_out += '\n';
    m_out.append(qsizetype(m_hasElement.size() * 2), ' ');
}

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_hasElement.empty())
        return;
    if (m_hasElement.back())
        m_out += ',';
    m_hasElement.back() = true;
    newline();
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_out += '{';
    m_hasElement.push_back(false);
}

void JsonWriter::endObject()
{
    const bool hadElement = m_hasElement.back();
    m_hasElement.pop_back();
    if (hadElement)
        newline();
    m_out += '}';
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out += '[';
    m_hasElement.push_back(false);
}

void JsonWriter::endArray()
{
    endObject();
    m_out.back() = ']';
}

void JsonWriter::key(const QString& name)
{
    beforeValue();
    writeString(name);
    m_out += m_style == Style::pretty ? ": " : ":";
    m_afterKey = true;
}

void JsonWriter::value(const QString& text)
{
    beforeValue();
    writeString(text);
}

void JsonWriter::value(qint64 number)
{
    beforeValue();
    m_out += QByteArray::number(number);
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    m_out += flag ? "true" : "false";
}

void JsonWriter::value(const QDateTime& date)
{
    const QDateTime utc = date.toUTC();
    const QDate day = utc.date();
    const QTime time = utc.time();
    char text[32];
    std::snprintf(text, sizeof text, "\"%04d-%02d-%02dT%02d:%02d:%02dZ\"", day.year(), day.month(), day.day(),
                  time.hour(), time.minute(), time.second());
    beforeValue();
    m_out += text;
}

void JsonWriter::value(const QUuid& uuid)
{
    value(uuid.toString(QUuid::WithoutBraces).toUpper());
}

void JsonWriter::writeString(QStringView text)
{
    m_out += '"';
    const QByteArray utf8 = text.toUtf8();
    const auto needsEscape = [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; };
    // Most text needs no escaping at all: copy it in one go.
    if (std::none_of(utf8.begin(), utf8.end(), needsEscape)) {
        m_out += utf8;
        m_out += '"';
        return;
    }
    for (const char c : utf8) {
        switch (c) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        default:
            if (needsEscape(c)) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                m_out += escaped;
            } else {
                m_out += c;
            }
        }
    }
    m_out += '"';
}

QByteArray JsonWriter::take()
{
    return std::exchange(m_out, {});
}
