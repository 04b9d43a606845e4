#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>
#include <memory>

class QSslConfiguration;

namespace corvane::test {

// A small web server on 127.0.0.1, on a port of its own, for the browser's
// tests: it answers each path with what the test gave it and logs every
// request as it came. Given a TLS configuration (a certificate and its key)
// it speaks https.
class HttpFixture : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QByteArray cookie; // the Cookie header
        QByteArray host;   // the Host header
        QByteArray body;   // as many bytes as Content-Length says
        QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    };
    struct Response {
        Response(const QByteArray& body = QByteArray(), const QByteArray& contentType = "text/html; charset=utf-8",
                 int status = 200)
            : body(body), contentType(contentType), status(status)
        {
        }
        QByteArray body;
        QByteArray contentType;
        int status;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    HttpFixture();
    explicit HttpFixture(const QSslConfiguration& tls);
    ~HttpFixture() override;

    // "http://127.0.0.1:PORT" ("https://" with TLS).
    QString base() const;
    QString url(const QString& target) const { return base() + target; }
    // The same server under another host name (which the test maps to
    // 127.0.0.1): "http://HOST:PORT" and the target.
    QString urlOn(const QString& host, const QString& target = QString()) const;
    quint16 port() const;

    // The answer to a path (the target without its query); any other path
    // answers 404.
    void serve(const QByteArray& path, const Response& response);
    void serve(const QByteArray& path, std::function<Response(const Request&)> answer);
    // A page with a title and a body.
    void page(const QByteArray& path, const QByteArray& title, const QByteArray& body = QByteArray());

    // The requests for a path so far, in order.
    QList<Request> requestsFor(const QByteArray& path) const;
    int count(const QByteArray& path) const { return static_cast<int>(requestsFor(path).size()); }
    QList<Request> requests;

    // A port on 127.0.0.1 where nothing listens.
    static quint16 closedPort();

private:
    void listen();
    void answer(class QTcpSocket* socket, const QByteArray& head, const QByteArray& body);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    QHash<QByteArray, std::function<Response(const Request&)>> answers_;
};

} // namespace corvane::test
