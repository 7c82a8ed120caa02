// Feeds arbitrary bytes to the capture server's request parser. Besides the
// sanitizers, it checks what LocalServerConnection relies on: the size the parser
// reports tells the truth, so a connection neither waits forever for a request that
// is already there nor hands on one built from bytes it has not received.
#include "intake/HTTPRequest.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "HTTPRequest::parse: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView buffer(reinterpret_cast<const char*>(data), qsizetype(size));
    qint64 required = -2;
    const std::optional<HTTPRequest> request = HTTPRequest::parse(buffer, &required);
    const qsizetype headerEnd = buffer.indexOf(QByteArrayView("\r\n\r\n"));

    if (request) {
        if (required < headerEnd + 4 || required > buffer.size())
            fail("a request's size lies outside the buffer");
        if (request->body.size() > required - (headerEnd + 4))
            fail("the body is longer than the bytes after the header block");
        if (request->method.isEmpty() || request->path.contains(u'?'))
            fail("a request without a method, or with its query left in the path");
        // The request must not depend on anything after its own bytes.
        qint64 again = -2;
        const std::optional<HTTPRequest> prefix = HTTPRequest::parse(buffer.first(qsizetype(required)), &again);
        if (!prefix || again != required || prefix->body != request->body || prefix->method != request->method
            || prefix->path != request->path || prefix->headers != request->headers)
            fail("the request's own bytes do not parse to the same request");
        return 0;
    }
    if (headerEnd < 0) {
        if (required != 0)
            fail("an unfinished header block reported a size");
    } else if (required != -1 && required <= buffer.size()) {
        fail("a complete header block reported a size already reached, yet no request");
    }
    return 0;
}
