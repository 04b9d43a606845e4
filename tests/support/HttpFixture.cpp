/*
 * A small HTTP server on the loopback address for browser tests, speaking https when built from a
 * TLS configuration. listen attaches a handler to each connection that buffers bytes until the
 * head and the body it announces have both arrived. answer then parses the request line and the
 * Cookie and Host headers, logs the request, and looks up the handler registered for the path,
 * with any query removed. A path with no handler gets 404. The reply always closes the connection,
 * so each request arrives on a socket of its own.
 */
#include "support/HttpFixture.h"

#include <QSslServer>
#include <QTcpSocket>
#include <memory>
#include <stdexcept>

namespace corvane::test {

namespace {
// The reason phrase for the status line; statuses not listed here get a generic word, so 500 is
// sent as "HTTP/1.1 500 Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// The length a request's head announces for its body.
qsizetype contentLength(const QByteArray& head)
{
    // Header names are matched case-insensitively; mid(15) skips "content-length:", and trimmed
    // removes the trailing \r. Without the header, or with a value that is not a number, the
    // result is 0.
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("content-length:"))
            return line.mid(15).trimmed().toLongLong();
    return 0;
}
} // namespace

HttpFixture::HttpFixture() : server_(std::make_unique<QTcpServer>())
{
    listen();
}

// QSslServer is a QTcpServer, so the rest of the class works unchanged; tls_ only chooses the
// scheme in urlOn.
HttpFixture::HttpFixture(const QSslConfiguration& tls) : tls_(true)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    server_ = std::move(server);
    listen();
}

HttpFixture::~HttpFixture() = default;

void HttpFixture::listen()
{
    // Port 0 lets the system choose a free port, which port() reads back afterwards.
    if (!server_->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the test server cannot listen");
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            // One buffer per socket, shared by the lambda, so it lasts as long as the connection
            // does.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                // Example: with the blank line at index 40 and Content-Length 5, answering waits
                // until 49 bytes have arrived (40 + 4 + 5).
                const auto end = received->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = received->left(end);
                const qsizetype length = contentLength(head);
                if (received->size() < end + 4 + length)
                    return; // the body is still on its way
                const QByteArray body = received->mid(end + 4, length);
                // Cleared so that any further bytes on this socket start a new request.
                received->clear();
                answer(socket, head, body);
            });
        }
    });
}

QString HttpFixture::base() const
{
    return urlOn(QStringLiteral("127.0.0.1"));
}

QString HttpFixture::urlOn(const QString& host, const QString& target) const
{
    return QStringLiteral("%1://%2:%3").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"), host).arg(port()) +
           target;
}

quint16 HttpFixture::port() const
{
    return server_->serverPort();
}

void HttpFixture::serve(const QByteArray& path, const Response& response)
{
    serve(path, [response](const Request&) { return response; });
}

void HttpFixture::serve(const QByteArray& path, std::function<Response(const Request&)> answer)
{
    // Serving a path again replaces its earlier handler.
    answers_.insert(path, std::move(answer));
}

void HttpFixture::page(const QByteArray& path, const QByteArray& title, const QByteArray& body)
{
    // The title and body are placed into the markup exactly as given, without escaping.
    serve(path, Response("<!doctype html><html><head><title>" + title + "</title></head><body>" + body +
                         "</body></html>"));
}

QList<HttpFixture::Request> HttpFixture::requestsFor(const QByteArray& path) const
{
    QList<Request> found;
    for (const Request& request : requests)
        if (request.path() == path)
            found << request;
    return found;
}

void HttpFixture::answer(QTcpSocket* socket, const QByteArray& head, const QByteArray& body)
{
    const QList<QByteArray> lines = head.split('\n');
    // "GET /a?b=1 HTTP/1.1" gives method "GET" and target "/a?b=1"; value() yields an empty array
    // if a part is missing.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request request{first.value(0), first.value(1), {}, {}, body};
    for (const QByteArray& line : lines) {
        // If a header appears more than once, the last one wins.
        if (line.toLower().startsWith("cookie:"))
            request.cookie = line.mid(7).trimmed();
        if (line.toLower().startsWith("host:"))
            request.host = line.mid(5).trimmed();
    }
    // The request is logged before its handler runs, so a handler already sees its own request in
    // requests.
    requests << request;

    const auto found = answers_.constFind(request.path());
    const Response response = found == answers_.constEnd() ? Response("not here", "text/plain", 404)
                                                            : (*found)(request);
    // Content-Length is taken from the body actually sent; the headers the test added follow the
    // fixed ones.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) +
                       "\r\nContent-Type: " + response.contentType +
                       "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                       "\r\nCache-Control: no-store\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers)
        reply += name + ": " + value + "\r\n";
    reply += "\r\n" + response.body;
    socket->write(reply);
    // Called after write, so Qt sends the pending reply before closing the connection.
    socket->disconnectFromHost();
}

// Binds a port chosen by the system, notes its number, and lets it go again.
quint16 HttpFixture::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace corvane::test
