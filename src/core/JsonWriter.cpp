#include "core/JsonWriter.h"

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
    value(date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
}

void JsonWriter::value(const QUuid& uuid)
{
    value(uuid.toString(QUuid::WithoutBraces).toUpper());
}

void JsonWriter::writeString(QStringView text)
{
    m_out += '"';
    const QByteArray utf8 = text.toUtf8();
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
            if (static_cast<unsigned char>(c) < 0x20) {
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
