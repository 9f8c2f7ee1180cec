#pragma once
// The rank of every score on a leaderboard without counting the board: an order-statistic tree
// (each node knows the size of its subtree) keyed as the top list orders (the better score
// first, then who reached it first, then the player id), so a rank is a walk down the tree,
// O(log n) at any size of board.
#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace quillmere::server {

class BoardRanks {
public:
    // Adds the player's score, or moves it.
    void Set(const std::string& playerId, std::int64_t score, std::int64_t updatedAt) {
        auto it = keys_.find(playerId);
        if (it != keys_.end()) tree_.erase(it->second);
        Key key{-score, updatedAt, playerId};
        tree_.insert(key);
        keys_[playerId] = std::move(key);
    }
    // 1 for the best; nothing for a player without a score here.
    std::optional<std::int64_t> RankOf(const std::string& playerId) const {
        auto it = keys_.find(playerId);
        if (it == keys_.end()) return std::nullopt;
        return static_cast<std::int64_t>(tree_.order_of_key(it->second)) + 1;
    }
    std::size_t Size() const { return keys_.size(); }

private:
    using Key = std::tuple<std::int64_t, std::int64_t, std::string>;
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    Tree tree_;
    std::unordered_map<std::string, Key> keys_;
};

}  // namespace quillmere::server
