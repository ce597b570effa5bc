#pragma once

#include "engine/Sprite.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "shell/bases/MonoManager.h"

// TODO(bundles): the rest of the class.
class SpriteStorage : public MonoManager<SpriteStorage> {
public:
    static bool IsCached(int /*level*/) { return true; }
    void DownloadLevel(int /*level*/) {}
    Routine CoroutineDownloadLevel(int /*level*/) { co_return; }
    Routine GetSpriteRoutine(std::string /*url*/, std::function<void(Sprite)> /*callback*/) { co_return; }
    bool slotsAtlas = true;
    void GetSprite(const std::string& url, std::function<void(const Sprite&)> callback) {
        m_calls.push_back(Service<Http>().Send(
            {.url = url}, [callback](const HttpResponse& response) { callback(Sprite::Decode(response.body)); }));
    }
    Sprite GetCurrencySprite(const std::string& /*type*/, int /*extraIndex*/ = -1) const {
        return Sprite::Named("icons/coin");
    }

private:
    std::vector<std::unique_ptr<HttpCall>> m_calls;
};
