// The probe's libcurl form: each request gets a worker thread that drives one transfer through
// a multi handle, so that abandoning it (a request destroyed early, the game quitting) wakes the
// worker at once instead of waiting out the timeout.
#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/app/open_url.h"
#include "platform/services/connectivity_probe.h"

namespace tf {

namespace {

size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

struct Transfer {
    std::atomic<bool> abandoned{false};
    std::mutex mutex;
    CURLM* multi = nullptr;  // while the worker drives it; guarded by mutex
    std::optional<ProbeResult> result;
};

std::string Reason(CURLcode code, const char* detail) {
    std::string why = curl_easy_strerror(code);
    if (detail[0] != '\0' && why != detail) why += ": " + std::string(detail);
    return why;
}

CURL* MakeEasy(const std::string& url, long timeoutMs, char* errorBuffer) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Only plain web requests, also after a redirect: a changed setting cannot reach a file or
    // another protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);  // a 404 or 500 page is no connection either
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    return easy;
}

ProbeResult Run(Transfer& t, const std::string& url, long timeoutMs) {
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* easy = MakeEasy(url, timeoutMs, errorBuffer);
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        return {false, "cannot start a web request"};
    }
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(t.mutex);
        t.multi = multi;
    }
    int running = 1;
    while (running && !t.abandoned) {
        curl_multi_perform(multi, &running);
        if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    ProbeResult result{false, "abandoned"};
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode code = msg->data.result;
        result = code == CURLE_OK ? ProbeResult{true, ""} : ProbeResult{false, Reason(code, errorBuffer)};
    }
    {
        std::lock_guard lock(t.mutex);
        t.multi = nullptr;
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    return result;
}

class CurlRequest final : public ProbeRequest {
  public:
    CurlRequest(std::string url, long timeoutMs) : transfer_(std::make_shared<Transfer>()) {
        worker_ = std::thread([t = transfer_, url = std::move(url), timeoutMs] {
            ProbeResult r = Run(*t, url, timeoutMs);
            std::lock_guard lock(t->mutex);
            t->result = std::move(r);
        });
    }
    ~CurlRequest() override {
        transfer_->abandoned = true;
        {
            std::lock_guard lock(transfer_->mutex);
            if (transfer_->multi) curl_multi_wakeup(transfer_->multi);
        }
        worker_.join();
    }
    std::optional<ProbeResult> Poll() override {
        std::lock_guard lock(transfer_->mutex);
        return transfer_->result;
    }

  private:
    std::shared_ptr<Transfer> transfer_;
    std::thread worker_;
};

class CurlProbe final : public HttpProbe {
  public:
    explicit CurlProbe(double timeoutSeconds) : timeoutMs_(static_cast<long>(timeoutSeconds * 1000)) {
        // Not safe to run on two threads at once, so it happens here, on the main thread.
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        ready_ = initialised == CURLE_OK;
    }
    std::unique_ptr<ProbeRequest> Begin(const std::string& url) override {
        if (!IsWebAddress(url)) return FinishedProbe({false, "not an http or https address"});
        if (!ready_) return FinishedProbe({false, "the web library could not start"});
        return std::make_unique<CurlRequest>(url, timeoutMs_);
    }

  private:
    long timeoutMs_;
    bool ready_ = false;
};

}  // namespace

std::unique_ptr<HttpProbe> MakeCurlProbe(double timeoutSeconds) {
    return std::make_unique<CurlProbe>(timeoutSeconds);
}

}  // namespace tf
