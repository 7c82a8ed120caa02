#pragma once

#include <QString>

// Why an aria2 operation failed, with the text the user is shown.
class Aria2EngineError
{
public:
    enum class Kind {
        // aria2 answered with an error or with something that is not a usable answer.
        rpc,
        notRunning,
        binaryMissing,
        // The request did not reach aria2 or its answer did not come back.
        transport,
        // The answer was not JSON at all.
        malformed,
        // The system refused to start aria2c.
        launch,
        // A file to hand to aria2 (a .torrent, a metalink) could not be read.
        file,
    };

    Aria2EngineError() = default;

    static Aria2EngineError rpc(QString message) { return {Kind::rpc, std::move(message)}; }
    static Aria2EngineError notRunning() { return {Kind::notRunning, {}}; }
    static Aria2EngineError binaryMissing() { return {Kind::binaryMissing, {}}; }
    static Aria2EngineError transport(QString reason) { return {Kind::transport, std::move(reason)}; }
    static Aria2EngineError malformed(QString reason) { return {Kind::malformed, std::move(reason)}; }
    static Aria2EngineError launch(QString reason) { return {Kind::launch, std::move(reason)}; }
    static Aria2EngineError file(QString reason) { return {Kind::file, std::move(reason)}; }

    Kind kind() const { return m_kind; }
    QString description() const;

    bool operator==(const Aria2EngineError&) const = default;

private:
    Aria2EngineError(Kind kind, QString detail)
        : m_kind(kind)
        , m_detail(std::move(detail))
    { }

    Kind m_kind = Kind::notRunning;
    QString m_detail;
};
