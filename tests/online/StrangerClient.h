#pragma once
// A plain XMPP client of the test's own that writes whatever stanzas the
// test gives it, as a hostile peer would, and keeps every stanza it
// receives as text. gloox on a thread of its own; it does none of what the
// program's account does (no rooms, no checks on what it hears).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class StrangerClient {
public:
    // Connects at once as address/resource to host:port, trusting the
    // authority in this PEM file.
    StrangerClient(const std::string& address, const std::string& password, const std::string& resource,
                   const std::string& host, int port, const std::string& authority);
    ~StrangerClient();
    StrangerClient(const StrangerClient&) = delete;
    StrangerClient& operator=(const StrangerClient&) = delete;

    // Waits until the session is up (true) or the connection failed.
    bool waitConnected(std::chrono::seconds limit = std::chrono::seconds(20));
    // Sends the text as it is, once connected.
    void send(const std::string& xml);
    // Every stanza received so far, as text.
    std::vector<std::string> received() const;
    // Waits until a received stanza contains every one of the parts.
    bool waitFor(const std::vector<std::string>& parts, std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Sends an IQ to `to` and waits for its answer: everything this client
    // sent before has reached `to`'s server, and a client there has read it.
    bool roundTrip(const std::string& to);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
