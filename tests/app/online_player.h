#pragma once

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "drive/driver.h"
#include "platform/platform.h"

namespace dz {

/// A player of the whole game whose backend answers in real time, with a browser that follows redirects.
class OnlinePlayer : public Driver {
 public:
  /// How long a wait for the backend, or for one page of the browser, may last.
  static constexpr std::chrono::seconds kPatience{30};
  /// The most frames that completions take between one request of a chain and the next.
  static constexpr int kChainFrames = 3;

  OnlinePlayer(const Settings& settings, int rubies)
      : Driver({.save = R"({"tut_state":1,"current_novice_quest":0,"ruby":)" + std::to_string(rubies) + "}",
                .settings = settings}) {
    open_settings();
  }

  void open_settings() {
    wait(1);
    tap("bot_btn_event(5)");
  }

  /// Runs frames, at no more than their real pace, until `done()`.
  bool await(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (; !done(); frame()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return true;
  }

  /// Runs until no request is on its way to a server, so that every write made so far has landed or failed, and every
  /// answer has been taken. An answer's completion may pass through a few frames before it sends the next request of a
  /// chain, so the quiet must last that long.
  bool settle() {
    int quiet = 0;
    return await([&] { return platform().awaits_server() ? (quiet = 0, false) : ++quiet > kChainFrames; });
  }

  /// Visits the address that the game opened last. Returns the link to the app at which it ended, if it did. A page
  /// that fails is a test failure, since the sign-in would wait for the browser in vain.
  std::string browse(const std::string& more_query = "") {
    std::string url = device().opened_urls.back() + more_query;
    device().opened_urls.clear();
    CURL* browser = curl_easy_init();
    curl_easy_setopt(browser, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(browser, CURLOPT_PROXY, "");
    curl_easy_setopt(browser, CURLOPT_TIMEOUT, static_cast<long>(kPatience.count()));
    curl_easy_setopt(
        browser, CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t count, void*) { return count; });
    while (url.starts_with("http://")) {
      char* next = nullptr;
      long status = 0;
      curl_easy_setopt(browser, CURLOPT_URL, url.c_str());
      const CURLcode code = curl_easy_perform(browser);
      curl_easy_getinfo(browser, CURLINFO_RESPONSE_CODE, &status);
      if (code != CURLE_OK || status >= 400) {
        ADD_FAILURE() << "the browser stopped at " << url.substr(0, url.find('?')) << ": "
                      << (code != CURLE_OK ? curl_easy_strerror(code) : "HTTP " + std::to_string(status));
      }
      curl_easy_getinfo(browser, CURLINFO_REDIRECT_URL, &next);
      url = next ? next : "";
    }
    curl_easy_cleanup(browser);
    return url;
  }

  /// Presses a control that signs in or deletes, does what the browser asks, and waits for the cover to go.
  void through_browser(const std::string& control, const std::string& more_query = "") {
    tap(control);
    EXPECT_TRUE(await([&] {
      if (!device().opened_urls.empty()) {
        if (const std::string link = browse(more_query); !link.empty()) device().receive_link(link);
      }
      return !shows("loading_cloud_panel");
    }));
  }

  const User* user() { return platform().auth->current_user(); }
};

}  // namespace dz
