#pragma once
// A bounded least-recently-used cache that several threads may use at once.
#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace core {

template <typename K, typename V, typename Hash = std::hash<K>> class LruCache
{
public:
    explicit LruCache(std::size_t kapacita) : kapacita_(kapacita ? kapacita : 1) {}

    std::optional<V> get(const K &k)
    {
        std::lock_guard<std::mutex> l(m_);
        auto it = index_.find(k);
        if (it == index_.end())
            return std::nullopt;
        poradie_.splice(poradie_.begin(), poradie_, it->second);
        return it->second->second;
    }

    void put(const K &k, V v)
    {
        std::lock_guard<std::mutex> l(m_);
        auto it = index_.find(k);
        if (it != index_.end()) {
            it->second->second = std::move(v);
            poradie_.splice(poradie_.begin(), poradie_, it->second);
            return;
        }
        poradie_.emplace_front(k, std::move(v));
        index_.emplace(k, poradie_.begin());
        while (poradie_.size() > kapacita_) {
            index_.erase(poradie_.back().first);
            poradie_.pop_back();
        }
    }

    void clear()
    {
        std::lock_guard<std::mutex> l(m_);
        index_.clear();
        poradie_.clear();
    }

    std::size_t size() const
    {
        std::lock_guard<std::mutex> l(m_);
        return poradie_.size();
    }

private:
    using Zoznam = std::list<std::pair<K, V>>;
    std::size_t kapacita_;
    mutable std::mutex m_;
    Zoznam poradie_;
    std::unordered_map<K, typename Zoznam::iterator, Hash> index_;
};

} // namespace core
