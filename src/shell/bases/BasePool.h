/*
 * Hands out and takes back copies of one template without destroying them between uses.
 * `m_currentActive` splits the list: copies before it are in use, those from it on are free.
 */
#pragma once

#include "engine/Component.h"

#include <algorithm>
#include <span>

/// Reusable copies of one template, kept under the pool's own node. Those in use come first in the list.
template <class T>
class BasePool : public Component {
public:
    void InitPool(int p_items) {
        for (int made = 0; made < p_items; ++made)
            m_pool.push_back(InstantiateObject());
        EmptyPool();
    }

    /// The caller shows it.
    Weak<T> GetFromPool() {
        // With no free copy left the pool grows by one, so a request is not limited by `InitPool`.
        if (m_currentActive >= m_pool.size()) m_pool.push_back(InstantiateObject());
        return m_pool[m_currentActive++];
    }

    /// Hides one copy and takes it back.
    void ReturnToPool(const Weak<T>& p_item) {
        const auto inUse = InUse();
        const auto item = std::ranges::find(inUse, p_item);
        // A copy that is not in use is ignored, so returning one twice does no harm.
        if (item == inUse.end()) return;
        (*item)->SetActive(false);
        // Returning A from A, B, C gives B, C, A; the count drops to 2, and A is the next handed
        // out.
        std::rotate(item, item + 1, inUse.end());
        --m_currentActive;
    }

    void ActivatePool() {
        for (const Weak<T>& item : InUse())
            item->SetActive(true);
    }

    void DeactivatePool() {
        for (const Weak<T>& item : m_pool)
            item->SetActive(false);
    }

    void EmptyPool() {
        DeactivatePool();
        m_currentActive = 0;
    }

    void DestroyPool() {
        for (const Node& child : GetNode().Children())
            child.Destroy();
        m_pool.clear();
        m_currentActive = 0;
    }

    Weak<T> InstantiateObject() { return m_poolPrefab.Instantiate<T>(GetNode(), false); }

protected:
    std::span<Weak<T>> InUse() { return std::span(m_pool).first(m_currentActive); }

    Template m_poolPrefab = Field("m_poolPrefab");
    std::vector<Weak<T>> m_pool;
    size_t m_currentActive = 0;
};
