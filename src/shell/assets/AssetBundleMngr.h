#pragma once

#include "shell/assets/AssetBundle.h"
#include "shell/bases/MonoManager.h"

class AssetBundledButton;

/// Fetches the art that is not built in, through a cache on disk.
class AssetBundleMngr : public MonoManager<AssetBundleMngr> {
public:
    using ProgressCallback = std::function<void(float)>;
    using BundleCallback = std::function<void(AssetBundle)>;

    static constexpr const char* PLATFORM = "android";
    static constexpr int BUNDLE_VERSION = 26;
    /// The bundle of the last `AssetBundledButton` that acted.
    static inline std::string s_assetBundleName;

    static bool IsCached(const std::string& bundle);
    static std::string GetAssetbundleURL(const std::string& bundle, const std::string& urlOverride = {});

    /// Retries on failure. Before it ends it calls `OnComplete` once, with the bundle or with an empty one.
    Routine DownloadAssetBundleAsync(std::string bundle, ProgressCallback OnProgress, BundleCallback OnComplete,
                                     std::string urlOverride = {});
    /// Holds up the game, and does not retry.
    static AssetBundle DownloadAssetBundle(const std::string& bundle, const std::string& urlOverride = {});
    static Sprite GetSprite(const std::string& p_assetBundle, const std::string& p_assetPath);

    /// Downloads with progress on the button, and then taps it.
    void DownloadLevel(const std::string& bundle, Weak<AssetBundledButton> button);
    Routine DownloadBundle(std::string bundle, Weak<AssetBundledButton> button);

    /// Fills the cache from the copies that ship with the app.
    Routine PrimeBaseAssetBundles();
    Routine PrimeAssetBundles(std::vector<std::string> toPrime, Action callback = {});

    // Each makes sure of a bundle, and then builds a template that needs it. Templates are always the app's own.
    // The node is empty when either is missing.
    static Node InstantiateFromAssetBundle(const std::string& bundle, const std::string& name, const Node& parent);
    static Node InstantiateResource(const std::string& name, const Node& parent);
    static Node InstantiateManager(const std::string& name, const Node& parent);
    Routine InstantiateFromAssetBundleAsync(std::string bundle, std::string name, Node parent,
                                            ProgressCallback OnProgress, std::function<void(Node)> OnComplete);

private:
    /// `retries` are those that this download has made, which bound it whatever the shared count says.
    Routine Download(std::string bundle, ProgressCallback OnProgress, BundleCallback OnComplete,
                     std::string urlOverride, int retries);
    Routine NetworkErrorRetry(std::string bundle, ProgressCallback OnProgress, BundleCallback OnComplete,
                              std::string urlOverride, int retries);

    /// Shared by all downloads: the retries made in this run of failures, which choose each wait. Any download's end
    /// starts it again.
    int networkErrorRetryCount = 0;
};
