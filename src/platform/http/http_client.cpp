/*
 * Runs HTTP requests side by side on libcurl's multi interface. `send` queues a `Transfer`, `poll`
 * moves them all on, and `finish` turns an ended one into an `HttpResponse` and posts its handler
 * to the network instead of calling it on the spot. curl holds raw pointers into each `Transfer`,
 * so it must stay at one address until its handle has left `multi_`; a list gives it that.
 */
#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/math.h"
#include "platform/http/url.h"
#include "platform/network.h"

namespace dz {
namespace {

// In bytes: 4 * 1,048,576 = 4,194,304. It limits the unpacked answer, since curl undoes any
// compression before it calls `collect`.
constexpr size_t kLargestAnswer = 4 << 20;
constexpr std::chrono::seconds kLastWritesPatience(2);

size_t collect(char* bytes, size_t /*one*/, size_t count, void* answer) {
  auto& body = *static_cast<std::string*>(answer);
  // Taking fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR, which
  // `finish` looks for.
  if (body.size() + count > kLargestAnswer) return 0;
  body.append(bytes, count);
  return count;
}

/// Keeps the headers of the last answer: a preliminary one, such as 100 Continue, comes before the final one.
size_t collect_header(char* bytes, size_t /*one*/, size_t count, void* answer) {
  auto& headers = *static_cast<std::map<std::string, std::string>*>(answer);
  const std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) headers.clear();
  const size_t colon = line.find(':');
  // A line without a colon, such as the blank one that closes the headers, is passed over. It
  // still returns `count`, as anything less would abort the transfer.
  if (colon == line.npos || headers.size() > 100) return count;
  std::string name(line.substr(0, colon));
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const std::string_view value = line.substr(colon + 1);
  // For "ETag: abc\r\n" the value is " abc\r\n", so `first` is 1, `last` is 3 and "abc" is stored
  // under "etag". A repeated header keeps its last value.
  const size_t first = value.find_first_not_of(" \t"), last = value.find_last_not_of(" \t\r\n");
  headers[name] = first == value.npos ? "" : std::string(value.substr(first, last - first + 1));
  return count;
}

}  // namespace

struct HttpClient::Transfer {
  Transfer(HttpRequest sent, Handler on_end) : request(std::move(sent)), handler(std::move(on_end)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  HttpRequest request;
  Handler handler;
  std::string answer;
  std::map<std::string, std::string> answer_headers;
  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
};

HttpClient::HttpClient(Network& network, float timeout_seconds) : network_(network), timeout_seconds_(timeout_seconds) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // A handle has to leave the multi before its `Transfer` is destroyed, so an entry is erased only
  // if that worked.
  const auto drop = [this](const Transfer& transfer) {
    return curl_multi_remove_handle(multi_, transfer.handle) == CURLM_OK;
  };
  transfers_.remove_if([&](const Transfer& transfer) { return transfer.request.method != "PUT" && drop(transfer); });
  const auto deadline = std::chrono::steady_clock::now() + kLastWritesPatience;
  // Goes on until no PUT is running or two seconds have passed, waiting at most 50 ms at a time.
  for (int running = 0; curl_multi_perform(multi_, &running) == CURLM_OK && running > 0;) {
    if (std::chrono::steady_clock::now() > deadline) break;
    curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
  }
  // Empties the list now, because its own destructor would clean up the handles after
  // `curl_global_cleanup`.
  transfers_.remove_if(drop);
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void HttpClient::send(HttpRequest request, Handler handler) {
  if (!network_.online || !is_trusted_url(request.url)) {
    const Outcome refused =
        network_.online ? Outcome{"the address is neither https nor on this machine"} : Network::unreachable();
    return network_.post([handler = std::move(handler), refused] { handler({refused}); });
  }
  Transfer& transfer = transfers_.emplace_back(std::move(request), std::move(handler));
  for (const std::string& header : transfer.request.headers) {
    transfer.headers = curl_slist_append(transfer.headers, header.c_str());
  }
  // curl's variadic call converts nothing, so each value must already have the type that the
  // option expects, `long` for numbers. The time limit is at least 1 ms because 0 would mean none.
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.handle, option, value); };
  set(CURLOPT_URL, transfer.request.url.c_str());
  set(CURLOPT_CUSTOMREQUEST, transfer.request.method.c_str());
  // curl does not copy this text, so it has to be the transfer's own and stay unchanged until the
  // end. Its length is taken up to the first zero byte.
  if (!transfer.request.body.empty()) set(CURLOPT_POSTFIELDS, transfer.request.body.c_str());
  set(CURLOPT_HTTPHEADER, transfer.headers);
  set(CURLOPT_WRITEFUNCTION, collect);
  set(CURLOPT_WRITEDATA, &transfer.answer);
  set(CURLOPT_HEADERFUNCTION, collect_header);
  set(CURLOPT_HEADERDATA, &transfer.answer_headers);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(to_int(timeout_seconds_ * 1000), 1)));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise a time-out waits, in the frame, for a name look-up that hangs.
  set(CURLOPT_ACCEPT_ENCODING, "");
  // Plain http must not leave the machine, not even through a proxy. Redirects are not followed.
  if (!transfer.request.url.starts_with("https:")) set(CURLOPT_PROXY, "");
  curl_multi_add_handle(multi_, transfer.handle);
}

bool HttpClient::busy() const { return !transfers_.empty(); }

void HttpClient::poll() {
  if (transfers_.empty()) return;
  int left = 0;
  curl_multi_perform(multi_, &left);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    // The message must not be read after `finish`, which removes the handle and thereby
    // invalidates it.
    if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
  }
}

void HttpClient::finish(void* handle, int code) {
  const auto transfer = std::ranges::find(transfers_, handle, &Transfer::handle);
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

  HttpResponse response;
  // An answer that arrived whole is discarded too if the network is off by now.
  if (!network_.online) {
    static_cast<Outcome&>(response) = Network::unreachable();
  } else if (code == CURLE_WRITE_ERROR) {
    // Nothing but the answer's length makes `collect` refuse it. Cut short, an answer of any other status, such as a
    // proxy's error page, is the failure that its status says, and its body is not given.
    response.error = status / 100 == 2 ? kAnswerTooLarge : "HTTP " + std::to_string(status);
    // Its headers came whole, and its version tag can still make a write over it conditional.
    response.status = static_cast<int>(status);
    response.headers = std::move(transfer->answer_headers);
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(static_cast<CURLcode>(code));
    response.unanswered = true;
  } else {
    // A status outside the 200s, even 304, is an error, yet its body and headers are passed on:
    // the browser sign-in finds a revoked login in such a body.
    response = {{status / 100 == 2 ? "" : "HTTP " + std::to_string(status)},
                static_cast<int>(status),
                std::move(transfer->answer),
                std::move(transfer->answer_headers)};
  }
  // Handler and response are moved into the posted call because the transfer that held them is
  // erased below.
  network_.post([handler = std::move(transfer->handler), response = std::move(response)] { handler(response); });
  curl_multi_remove_handle(multi_, handle);
  transfers_.erase(transfer);
}

}  // namespace dz
