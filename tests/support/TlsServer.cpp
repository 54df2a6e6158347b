/*
 * Serves HTTPS from one background thread, a connection at a time: handshake, one request, one
 * reply, close. Each request is recorded under the mutex before the callback answers it, so a test
 * that has its reply also finds the request. The certificate is written to a temporary file, which
 * web requests are then told to accept. Construction starts the thread last, and destruction ends
 * it before freeing what it uses.
 */
#include "support/TlsServer.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/web/WebRequest.h"
#include "support/WorldTest.h"

namespace {

constexpr long ONE_HOUR = 3600;
/// Connections that wait for their turn, one served at a time, as many as a test opens at once.
constexpr int MAX_WAITING = 64;

/// Gives the context a new key and certificate, and writes the certificate to `path`.
void InstallCertificate(SSL_CTX* context, const std::string& address, const std::string& path) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -ONE_HOUR);
    X509_gmtime_adj(X509_getm_notAfter(certificate), ONE_HOUR);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("test"), -1, -1, 0);
    // Issuer and subject are the same name, which with its own key's signature makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate, name);
    std::string names;
    for (const std::string_view each : Strings::Split(address, ',')) {
        in_addr ignored{};
        const std::string one(each);
        names += (names.empty() ? "" : ",") +
                 std::string(inet_pton(AF_INET, one.c_str(), &ignored) == 1 ? "IP:" : "DNS:") + one;
    }
    X509_EXTENSION* host = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str());
    X509_add_ext(certificate, host, -1);
    // Signed last, because the signature covers all the fields set above.
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    BIO* file = BIO_new_file(path.c_str(), "w");
    PEM_write_bio_X509(file, certificate);

    // Closing the file also flushes it. The context holds references of its own to the certificate
    // and key, so these are released here.
    BIO_free(file);
    X509_EXTENSION_free(host);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

// Ends at a newline or when a read fails, so a closed connection gives an empty line, which also
// ends the header loop in ReadRequest.
std::string ReadLine(SSL* connection) {
    std::string line;
    for (char next = 0; SSL_read(connection, &next, 1) == 1 && next != '\n';) {
        if (next != '\r')
            line += next;
    }
    return line;
}

TlsServer::Request ReadRequest(SSL* connection) {
    TlsServer::Request request;
    // "GET /a HTTP/1.1" gives "GET" and "/a", and the version is dropped. An empty line leaves the
    // method empty, by which Serve knows that no request came.
    std::istringstream(ReadLine(connection)) >> request.method >> request.target;
    for (std::string line; !(line = ReadLine(connection)).empty();) {
        const size_t colon = line.find(": ");
        request.headers[line.substr(0, colon)] = line.substr(colon + 2);
    }
    const auto length = request.headers.find("Content-Length");
    request.body.resize(length == request.headers.end() ? 0 : std::stoul(length->second));
    for (char& next : request.body)
        SSL_read(connection, &next, 1);
    return request;
}

// Nothing to write counts as success, so an empty body doesn't stop a reply halfway.
bool Write(SSL* connection, std::string_view bytes) {
    return bytes.empty() || SSL_write(connection, bytes.data(), static_cast<int>(bytes.size())) > 0;
}

void WriteReply(SSL* connection, const TlsServer::Reply& reply) {
    std::ostringstream out;
    out << "HTTP/1.1 " << reply.status << " \r\nConnection: close\r\n";
    if (reply.isChunked)
        out << "Transfer-Encoding: chunked\r\n";
    else if (reply.isLengthAnnounced)
        out << "Content-Length: " << reply.body.size() * reply.repeat << "\r\n";
    for (const auto& [name, value] : reply.headers)
        out << name << ": " << value << "\r\n";
    out << "\r\n";
    // A client that has had enough hangs up, and the rest is not sent.
    if (!Write(connection, out.view()))
        return;
    size_t sent = 0;
    // The size line of a chunk is in hexadecimal: a body of 26 bytes gives "1a".
    const std::string chunk = fmt::format("{:x}\r\n", reply.body.size());
    // The conditions run in the order of the wire: size line, body, line end. The first failed
    // write stops the loop, and `sent` counts whole repeats only.
    while (sent < reply.repeat && (!reply.isChunked || Write(connection, chunk)) && Write(connection, reply.body) &&
           (!reply.isChunked || Write(connection, "\r\n")))
        ++sent;
    // The closing chunk goes out only after all repeats, so a reply cut short never looks
    // complete.
    if (reply.isChunked && sent == reply.repeat && !Write(connection, "0\r\n\r\n"))
        return;
    // Tells the client that the stream ends on purpose, which is how a body without a length is
    // known to be whole.
    SSL_shutdown(connection);
}

} // namespace

struct TlsServer::State {
    void Serve() {
        // Ends when `accept` fails, as it does once the destructor shuts the listener down.
        // `continue` still closes the client, after the SSL object made on it is freed.
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            const std::unique_ptr<SSL, decltype(&SSL_free)> connection(SSL_new(context), &SSL_free);
            SSL_set_fd(connection.get(), client);
            if (SSL_accept(connection.get()) != 1)
                continue;
            const Request request = ReadRequest(connection.get());
            if (request.method.empty())
                continue;
            {
                // Held for the insertion alone, so the callback may take its time without blocking
                // Received.
                const std::scoped_lock lock(mutex);
                received.push_back(request);
            }
            WriteReply(connection.get(), answer(request));
        }
    }

    std::function<Reply(const Request&)> answer;
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    TemporaryFolder folder;
    // Initialized from `folder`, so it has to be declared after it.
    std::string certificatePath = folder.Path() / "server.pem";
    std::thread thread;
    std::mutex mutex;
    std::vector<Request> received;
};

int ListenOnLoopback(int listener, int waiting) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (bind(listener, generic, size) != 0 || listen(listener, waiting) != 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    // Binding to port 0 lets the system choose a free one, which is read back here.
    getsockname(listener, generic, &size);
    return ntohs(local.sin_port);
}

TlsServer::TlsServer(std::function<Reply(const Request&)> answer, const std::string& address)
    : m_State(std::make_unique<State>()) {
    // A client that refuses the certificate hangs up while the server is still writing.
    std::signal(SIGPIPE, SIG_IGN);

    // This may throw, so it comes before the thread starts. The thread reads the listener,
    // callback and context without a lock, so all three are set by then.
    m_State->port = ListenOnLoopback(m_State->listener, MAX_WAITING);
    m_State->answer = std::move(answer);
    InstallCertificate(m_State->context, address, m_State->certificatePath);
    m_State->thread = std::thread(&State::Serve, m_State.get());
}

TlsServer::~TlsServer() {
    // Wakes the thread from a blocked `accept`. The join waits for a reply in progress, and only
    // then can the listener and context go.
    shutdown(m_State->listener, SHUT_RDWR);
    m_State->thread.join();
    close(m_State->listener);
    SSL_CTX_free(m_State->context);
}

std::string TlsServer::Origin() const {
    return fmt::format("https://127.0.0.1:{}", m_State->port);
}

void TlsServer::Trust() const {
    WebRequest::SetTrustedAuthorities(m_State->certificatePath);
}

void TlsServer::TrustWithTheSystems() const {
    const std::string path = m_State->folder.Path() / "with-the-systems.pem";
    // The newline keeps the first file's last line apart from the certificate's opening one.
    std::ofstream(path) << std::ifstream(X509_get_default_cert_file()).rdbuf() << '\n'
                        << std::ifstream(m_State->certificatePath).rdbuf();
    WebRequest::SetTrustedAuthorities(path);
}

std::vector<TlsServer::Request> TlsServer::Received() const {
    // Copied under the lock, since the thread may be adding a request meanwhile.
    const std::scoped_lock lock(m_State->mutex);
    return m_State->received;
}
