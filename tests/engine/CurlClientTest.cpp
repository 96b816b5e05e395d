/*
 * Runs the curl client against a server on the same machine and checks replies, failures, refused
 * addresses and cancelled requests. Replies arrive while the engine steps, so the tests send, step
 * until a condition holds and then look at the reply or at what the server recorded. Counting
 * active timers shows whether the client still polls.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/net/CurlClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class CurlClientTest : public support::EngineTest {
protected:
    bool stepUntil(const std::function<bool()>& done) {
        return support::stepUntil([this] { step(); }, done);
    }

    HttpReply fetch(HttpClient& through, HttpRequest request) {
        std::optional<HttpReply> result;
        // The owner must last through the wait, because a request ends with its owner.
        Owner owner;
        through.send(owner, std::move(request), [&](const HttpReply& reply) { result = reply; });
        EXPECT_FALSE(result) << "answered within the call";
        EXPECT_TRUE(stepUntil([&] { return result.has_value(); }));
        return result.value_or(HttpReply{});
    }

    support::LoopbackServer server;
    CurlClient client;
};

TEST_F(CurlClientTest, GetsFollowsRedirectsAndPostsForms) {
    server.redirect("/old", "/new");
    server.answer("/new", "12345");
    // The body is exactly maxBytes long, which still passes; six bytes with the same limit fail in
    // the next test.
    EXPECT_EQ(fetch(client, {.url = server.address() + "/old", .maxBytes = 5}).body, "12345");

    // Unencoded, these characters would split the field, turn into spaces or be read as escapes.
    const std::string awkward = "a&b=c d+%한";
    EXPECT_TRUE(fetch(client, {server.address() + "/new", Form{{"x", awkward}, {"y", "2"}}}).ok);
    const auto posted = server.requests().back();
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.fields, (decltype(posted.fields){{"x", awkward}, {"y", "2"}}));
    EXPECT_EQ(Link::countActive(Link::Kind::timer), 0U) << "polls with nothing pending";
}

TEST_F(CurlClientTest, WhatGoesWrongIsAFailureWithNoBody) {
    server.answer("/error", "1", 500);
    server.answer("/long", "123456");
    server.redirect("/loop", "/loop");
    const std::string base = server.address();
    // In turn: an error status, an unknown path, one byte over the limit, an endless redirect and
    // an address with no host.
    for (const std::string& url : {base + "/error", base + "/missing", base + "/long",
                                   base + "/loop", std::string("http://")}) {
        const HttpReply reply = fetch(client, {.url = url, .maxBytes = 5});
        EXPECT_FALSE(reply.ok) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

// A file has no HTTP status and would fail anyway, so the test is whether it is opened.
TEST_F(CurlClientTest, NeverOpensAFileAskedForOrRedirectedTo) {
    const support::TempFolder folder;
    const auto secret = folder.write("secret", "1");
    const std::string url = "file://" + secret.string();
    server.redirect("/file", url);
    // Nonblocking, so that the read below returns -1 at once when no open was recorded, instead of
    // waiting. The watch is added after the file is written, which keeps that write from counting.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, secret.c_str(), IN_OPEN), 0);

    EXPECT_FALSE(fetch(client, {url}).ok);
    EXPECT_FALSE(fetch(client, {server.address() + "/file"}).ok);
    inotify_event opened;
    EXPECT_LT(read(watch, &opened, sizeof opened), 0);
    close(watch);
}

TEST_F(CurlClientTest, SendsNothingToAServerWhoseCertificateNobodyVouchesFor) {
    support::LoopbackServer impostor(support::LoopbackServer::Security::selfSigned);
    impostor.answer("/time", "1");
    server.redirect("/time", impostor.address() + "/time");
    EXPECT_FALSE(fetch(client, {impostor.address() + "/time"}).ok);
    EXPECT_FALSE(fetch(client, {server.address() + "/time"}).ok);
    EXPECT_TRUE(impostor.requests().empty());
    // Shows that the server would have answered, so the refusals above come from its certificate.
    EXPECT_EQ(impostor.fetchUnverified("/time"), "1");
}

TEST_F(CurlClientTest, GivesUpOnAServerThatNeverAnswers) {
    server.stall("/slow");
    CurlClient impatient(std::chrono::milliseconds(50));
    EXPECT_FALSE(fetch(impatient, {server.address() + "/slow"}).ok);
}

TEST_F(CurlClientTest, ARequestEndsWithItsHandleOrItsOwner) {
    server.stall("/slow");
    const auto never = [](const HttpReply&) { ADD_FAILURE(); };
    auto owner = std::make_shared<Owner>();
    client.send(*owner, {server.address() + "/slow"}, never);
    const Handle handle = client.send(appOwner(), {server.address() + "/slow"}, never);
    // Both requests must be under way first, or the test would only show that unsent ones can be
    // dropped.
    ASSERT_TRUE(stepUntil([&] { return server.requests().size() == 2; }));
    owner.reset();
    handle.cancel();
    step();
    EXPECT_EQ(Link::countActive(Link::Kind::timer), 0U);
}

TEST_F(CurlClientTest, AReplyMaySendTheNextRequest) {
    server.answer("/a", "");
    bool done = false;
    // The second send happens while the client is still delivering the first reply, and only the
    // inner handler sets done.
    client.send(appOwner(), {server.address() + "/a"}, [&](const HttpReply&) {
        client.send(appOwner(), {server.address() + "/a"}, [&](auto& reply) { done = reply.ok; });
    });
    EXPECT_TRUE(stepUntil([&] { return done; }));
}

}  // namespace
}  // namespace engine
