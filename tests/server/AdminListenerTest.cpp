// The operator's side of the real quillmere-server: GET /healthz and GET /metrics on the admin
// listener, and the request id every answer and log line carries.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "support/ServerProcess.h"

using quillmere::testing::ServerProcess;

namespace {
int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}
}  // namespace

TEST(AdminListener, HealthAndMetricsInThePrometheusFormatAndARequestIdOnEveryAnswer) {
    const int adminPort = FreePort();
    ServerProcess server({"--admin-listen", "127.0.0.1:" + std::to_string(adminPort)});
    httplib::Client api("127.0.0.1", server.port());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(api.Get("/v1/me")->status, 401);
    auto given = api.Get("/v1/me", {{"X-Request-Id", "trace-42"}});
    EXPECT_EQ(given->get_header_value("X-Request-Id"), "trace-42");
    auto made = api.Get("/v1/me", {{"X-Request-Id", "bad id with spaces"}});
    EXPECT_EQ(made->get_header_value("X-Request-Id").size(), 16u);
    api.Post("/v1/signin", R"({"device_key":")" + std::string(64, 'a') + R"("})", "application/json");

    httplib::Client admin("127.0.0.1", adminPort);
    auto health = admin.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "ok\n");
    const std::string page = admin.Get("/metrics")->body;
    for (const char* line :
         {"quillmere_http_requests_total{route=\"/v1/me\",status=\"401\"} 5",
          "quillmere_http_requests_total{route=\"/v1/signin\",status=\"201\"} 1",
          "# TYPE quillmere_http_request_seconds histogram", "quillmere_http_request_seconds_count{route=\"/v1/me\"} 5",
          "quillmere_http_request_seconds_bucket{route=\"/v1/me\",le=\"+Inf\"} 5",
          "quillmere_store_seconds_count{operation=\"sign_in\"} 1", "quillmere_open_connections{listener=\"http\"}",
          "quillmere_chat_deliveries_total 0"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    // The games service's own port has no such pages.
    EXPECT_EQ(api.Get("/metrics")->status, 404);
}
