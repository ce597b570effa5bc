/*
 * Gets bundles from the cache, a shipped file or the network, by a routine with retries or by a
 * blocking call. Both ways try BundleCache::LoadLocally first and pass a network response to
 * Accept, which stores it. Download and NetworkErrorRetry call each other until a try succeeds or
 * the retries run out, sharing networkErrorRetryCount across downloads. Button downloads, priming
 * and node building sit on top of these, and the node builders use the bundle only as a condition
 * for making an app template.
 */
#include "shell/assets/AssetBundleMngr.h"

#include "backend/AWSController.h"
#include "engine/world/Application.h"
#include "platform/Service.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/AssetBundledButton.h"
#include "shell/assets/BundleCache.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Tarvel.h"

namespace {

constexpr double blockingTimeoutSeconds = 20;
// Each name must also be that of a file in the app's bundles directory, where PrimeAssetBundles
// looks for it.
const std::vector<std::string> CACHE_PRIMED_ASSETS{"level9"};
// The version is part of the folder, so raising it makes older files count as not cached.
const BundleCache cache(AssetBundleMngr::BUNDLE_VERSION);

/// One try at a bundle, with its log lines.
struct Attempt {
    // The load type is settled before the load, so a shipped file still to be copied counts as a
    // download.
    Attempt(const std::string& operation, const std::string& bundle, const std::string& urlOverride)
        : loadType(AssetBundleMngr::IsCached(bundle) ? "local" : "download"),
          url(AssetBundleMngr::GetAssetbundleURL(bundle, urlOverride)),
          m_bundle(bundle),
          m_logPrefix("AssetBundleMngr|" + operation) {
        Tarvel::Log(fmt::format("{}: Downloading ({}) {} bundle from url: {}", m_logPrefix, loadType, bundle, url),
                    "INFO", "orange");
    }

    void LogError(const std::string& error) const {
        Tarvel::Log(fmt::format("{}: Error for {} with status {}", m_logPrefix, m_bundle, error), "ERR", "NONE");
    }

    void RecordOutcome(const BundleCache::Result& result) const {
        if (result.bundle)
            EventManager::Instance()->Record_App_DownloadAssetBundleSuccess(m_bundle, loadType);
        else
            EventManager::Instance()->Record_App_DownloadAssetBundleFailed(m_bundle, loadType, result.error);
    }

    const std::string loadType;
    const std::string url;

private:
    std::string m_bundle;
    std::string m_logPrefix;
};

Node InstantiateIfLoaded(const AssetBundle& bundle, const std::string& name, const Node& parent) {
    return bundle ? Template::Named(name).Instantiate(parent) : Node();
}

} // namespace

bool AssetBundleMngr::IsCached(const std::string& bundle) {
    return cache.Holds(bundle);
}

std::string AssetBundleMngr::GetAssetbundleURL(const std::string& bundle, const std::string& urlOverride) {
    if (!urlOverride.empty()) return urlOverride;
    // Endpoint and platform are joined without a slash, so the endpoint must end in one; level9
    // then adds android/level9.
    return fmt::format("{0}{1}/{2}", AWSController::assetBundleStorageEndpoint(), PLATFORM, bundle);
}

Routine AssetBundleMngr::DownloadAssetBundleAsync(std::string bundle, ProgressCallback OnProgress,
                                                  BundleCallback OnComplete, std::string urlOverride) {
    return Download(std::move(bundle), std::move(OnProgress), std::move(OnComplete), std::move(urlOverride), 0);
}

// A routine can outlive the call that made it, so its arguments are taken by value.
Routine AssetBundleMngr::Download(std::string bundle, ProgressCallback OnProgress, BundleCallback OnComplete,
                                  std::string urlOverride, int retries) {
    const Attempt attempt("DownloadAssetBundleAsync", bundle, urlOverride);
    std::optional<BundleCache::Result> result = cache.LoadLocally(bundle, attempt.url);
    if (!result) {
        Pending<HttpResponse> pending;
        const auto call = Service<Http>().Send({.url = attempt.url}, pending);
        // A bundle found locally skips this loop and reports no progress.
        while (!pending.IsDone()) {
            Call(OnProgress, call->Progress());
            co_await EndOfFrame();
        }
        result = cache.Accept(bundle, co_await pending);
    }

    if (!result->bundle) attempt.LogError(result->error);
    const auto mostRetries = std::ssize(AWSController::RETRY_WAIT_ERROR);
    // With three waits in the table, tries with retries 0, 1 and 2 may go on and the one with 3
    // ends, four tries in all. The shared count is tested too because NetworkErrorRetry uses it as
    // an index into the table, and it can end a download sooner when others have been failing.
    if (result->bundle || networkErrorRetryCount >= mostRetries || retries >= mostRetries) {
        attempt.RecordOutcome(*result);
        // Cleared before the callback, so a download begun there starts from the first wait.
        networkErrorRetryCount = 0;
        Call(OnComplete, result->bundle);
        co_return;
    }

    EventManager::Instance()->Record_App_DownloadAssetBundleFailedRetry(bundle, attempt.loadType, result->error,
                                                                        networkErrorRetryCount);
    Routine retry = NetworkErrorRetry(bundle, OnProgress, OnComplete, urlOverride, retries + 1);
    // The first retry is silent; later ones block the screen.
    const auto spinner = LoadingIndicatorOverlay::Exist();
    // The count rises only after the wait, so it is still 0 on the first retry. When a spinner is
    // already up, as in a retry nested inside its action, awaiting directly avoids opening it
    // again.
    if (networkErrorRetryCount == 0 || (spinner && spinner->IsActive()))
        co_await retry;
    else
        co_await LoadingIndicatorOverlay::Instance()->OpenWithAction(std::move(retry));
}

Routine AssetBundleMngr::NetworkErrorRetry(std::string bundle, ProgressCallback OnProgress, BundleCallback OnComplete,
                                           std::string urlOverride, int retries) {
    co_await Seconds(AWSController::RETRY_WAIT_ERROR[networkErrorRetryCount]);
    ++networkErrorRetryCount;
    co_await Download(bundle, OnProgress, OnComplete, urlOverride, retries);
}

AssetBundle AssetBundleMngr::DownloadAssetBundle(const std::string& bundle, const std::string& urlOverride) {
    const Attempt attempt("DownloadAssetBundle", bundle, urlOverride);
    std::optional<BundleCache::Result> result = cache.LoadLocally(bundle, attempt.url);
    if (!result) {
        const HttpRequest request{.url = attempt.url, .timeoutSeconds = blockingTimeoutSeconds};
        result = cache.Accept(bundle, Service<Http>().SendBlocking(request));
    }
    attempt.RecordOutcome(*result);
    if (!result->bundle) attempt.LogError(result->error);
    return result->bundle;
}

// Blocks on a download when the bundle is not cached, and gives an empty sprite if that fails.
Sprite AssetBundleMngr::GetSprite(const std::string& p_assetBundle, const std::string& p_assetPath) {
    return DownloadAssetBundle(p_assetBundle).LoadSprite(p_assetPath);
}

void AssetBundleMngr::DownloadLevel(const std::string& bundle, Weak<AssetBundledButton> button) {
    StartRoutine(DownloadBundle(bundle, button));
}

Routine AssetBundleMngr::DownloadBundle(std::string bundle, Weak<AssetBundledButton> button) {
    const auto showProgress = [button](float progress) {
        // The button can vanish during the download, which carries on and can still fill the
        // cache.
        if (!button) return;
        button->SetDLLock(true);
        button->ProgressBar(progress);
    };
    // Passed as the completion callback, it keeps the bundle until it is awaited below.
    Pending<AssetBundle> downloaded;
    co_await DownloadAssetBundleAsync(bundle, showProgress, downloaded);

    if (button) button->SetDLLock(false);
    // Tapping the button while the bundle is not cached would download it for ever.
    if (!co_await downloaded || !IsCached(bundle)) {
        PromptOverlay::Instance()->Open("Download Error",
                                        "An error occurred when downloading assets. Please try again.");
        co_return;
    }
    AudioManager::Instance()->PlaySound("completeDownload");
    // The bundle is cached by now, so this tap runs the button's action instead of another
    // download.
    if (button && button->IsActive()) button->OnTapButton();
}

Routine AssetBundleMngr::PrimeBaseAssetBundles() {
    // When posted, the priming is not awaited, so this routine can end before the cache is filled.
    if (RemoteSettings::PrimeAssetBundlesOnBackgroundThread())
        Application::Post(Guard([this] { StartRoutine(PrimeAssetBundles(CACHE_PRIMED_ASSETS)); }));
    else
        co_await PrimeAssetBundles(CACHE_PRIMED_ASSETS);
}

Routine AssetBundleMngr::PrimeAssetBundles(std::vector<std::string> toPrime, Action callback) {
    const auto builtIn = Application::AssetDirectory() / "bundles";
    // Goes one bundle at a time. The file address makes LoadLocally read the shipped copy and
    // store it, with no network request.
    for (const std::string& bundle : toPrime)
        if (!IsCached(bundle))
            co_await DownloadAssetBundleAsync(bundle, {}, {}, BundleCache::UrlOfFile(builtIn / bundle));
    Call(callback);
}

Node AssetBundleMngr::InstantiateFromAssetBundle(const std::string& bundle, const std::string& name,
                                                 const Node& parent) {
    return InstantiateIfLoaded(DownloadAssetBundle(bundle), name, parent);
}

// Until some button has acted the name is empty, which the cache refuses, so the node is empty.
Node AssetBundleMngr::InstantiateResource(const std::string& name, const Node& parent) {
    return InstantiateFromAssetBundle(s_assetBundleName, name, parent);
}

Node AssetBundleMngr::InstantiateManager(const std::string& name, const Node& parent) {
    return InstantiateFromAssetBundle("manager", name, parent);
}

Routine AssetBundleMngr::InstantiateFromAssetBundleAsync(std::string bundle, std::string name, Node parent,
                                                         ProgressCallback OnProgress,
                                                         std::function<void(Node)> OnComplete) {
    // The lambda copies name, parent and OnComplete. After a failed download OnComplete still
    // runs, with an empty node.
    co_await StartRoutine(DownloadAssetBundleAsync(bundle, OnProgress, [=](const AssetBundle& loaded) {
        Call(OnComplete, InstantiateIfLoaded(loaded, name, parent));
    }));
}
