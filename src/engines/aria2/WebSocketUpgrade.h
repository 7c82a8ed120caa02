#pragma once

#include <QByteArray>

// The opening handshake of a WebSocket to aria2c's JSON-RPC endpoint on 127.0.0.1: the
// request that asks for the upgrade, with a key of its own, and the check of the answer,
// which must switch protocols and prove that it read that key.
class WebSocketUpgrade
{
public:
    enum class State { waiting, accepted, refused };

    explicit WebSocketUpgrade(int port);

    QByteArray request() const;
    // The server's bytes as they arrive. Once accepted, the bytes that followed the
    // answer are the first frames: takeFrames() has them.
    State read(QByteArrayView bytes);
    State state() const { return m_state; }
    QByteArray takeFrames() { return std::exchange(m_frames, {}); }

private:
    bool accepts(QByteArrayView head) const;

    int m_port;
    QByteArray m_key;
    QByteArray m_answer;
    QByteArray m_frames;
    State m_state = State::waiting;
};
