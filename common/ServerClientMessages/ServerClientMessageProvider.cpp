/*
 * Mirrors a document of server messages into a dictionary by id and a list sorted by time.
 * Initialize subscribes to the document, and OnDocumentChanged then updates, adds and removes
 * messages to bring both collections in line. keysById_ links a message id to the document key it
 * came from, since the two may differ. Discarding works the other way: it changes only the
 * document, and the collections follow once that change arrives.
 */
#include "ServerClientMessages/ServerClientMessageProvider.h"

#include "system/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Kavo::ServerClientMessages {

namespace {

// Equal times fall back to the id: times 5, 5 and 3 with ids b, a and c sort as c, a, b.
bool Earlier(const sys::Ref<ServerClientMessage>& a, const sys::Ref<ServerClientMessage>& b) {
    if (a->creationTimestampInMilliseconds != b->creationTimestampInMilliseconds) {
        return a->creationTimestampInMilliseconds < b->creationTimestampInMilliseconds;
    }
    return a->id < b->id;
}

} // namespace

ServerClientMessageProvider::ServerClientMessageProvider(sys::Ref<DocumentProperty> messageDocumentProperty)
    : messageDocumentProperty_(std::move(messageDocumentProperty)),
      messagesById_(sys::MakeRef<rx::ReactiveDictionary<std::string, sys::Ref<ServerClientMessage>>>()) {}

void ServerClientMessageProvider::Initialize() {
    subscription_ = messageDocumentProperty_->Get()->Subscribe(
        [this](const Database::DocumentDictionary& document) { OnDocumentChanged(document); });
}

void ServerClientMessageProvider::Dispose() {
    if (subscription_) {
        subscription_->Dispose();
        subscription_ = nullptr;
    }
}

void ServerClientMessageProvider::Insert(const sys::Ref<ServerClientMessage>& message) {
    // The binary search needs a sorted list, so a message whose time changes must be unlisted
    // before the new time is written and inserted again afterwards.
    auto at = std::upper_bound(messagesSortedByTimestamp_.begin(), messagesSortedByTimestamp_.end(), message,
                               Earlier);
    messagesSortedByTimestamp_.insert(at, message);
}

void ServerClientMessageProvider::Unlist(const sys::Ref<ServerClientMessage>& message) {
    std::erase(messagesSortedByTimestamp_, message);
}

void ServerClientMessageProvider::Remove(const std::string& id) {
    sys::Ref<ServerClientMessage> message;
    if (messagesById_->TryGetValue(id, message)) {
        Unlist(message);
        messagesById_->Remove(id);
        // The object may be refilled later with another message, so a reference kept past this
        // point can show different content.
        pool_.push_back(message);
    }
    keysById_.erase(id);
}

void ServerClientMessageProvider::OnDocumentChanged(const Database::DocumentDictionary& document) {
    presentKeys_.clear();
    for (const auto& [key, value] : document) {
        presentKeys_.insert(key);
    }
    std::set<std::string> seenIds;
    for (const auto& [key, value] : document) {
        ServerClientMessage read;
        std::string error;
        if (!ServerClientMessage::TryRead(Database::ToJson(value), read, error)) {
            sys::Log::Warning("Server message \"" + key + "\" skipped: " + error);
            // A message that was readable before stays as it was.
            for (const auto& [id, itsKey] : keysById_) {
                // Counting these ids as seen keeps the removal pass below from dropping them.
                if (itsKey == key) {
                    seenIds.insert(id);
                }
            }
            continue;
        }
        seenIds.insert(read.id);
        keysById_[read.id] = key;
        sys::Ref<ServerClientMessage> message;
        if (messagesById_->TryGetValue(read.id, message)) {
            const bool moved =
                message->creationTimestampInMilliseconds != read.creationTimestampInMilliseconds;
            if (moved) {
                Unlist(message);
            }
            *message = std::move(read);
            if (moved) {
                Insert(message);
            }
            continue;
        }
        if (pool_.empty()) {
            message = sys::MakeRef<ServerClientMessage>();
        } else {
            message = pool_.back();
            pool_.pop_back();
        }
        *message = std::move(read);
        messagesById_->Add(message->id, message);
        Insert(message);
    }
    // Messages whose keys have left the document leave with them.
    std::vector<std::string> gone;
    // If key k held id a and now holds id b, only b is seen, so a is removed. The ids are
    // collected first because Remove erases from keysById_, the map being walked.
    for (const auto& [id, key] : keysById_) {
        if (!seenIds.contains(id)) {
            gone.push_back(id);
        }
    }
    for (const auto& id : gone) {
        Remove(id);
    }
}

void ServerClientMessageProvider::DiscardMessage(const sys::Ref<ServerClientMessage>& message) {
    if (!message) {
        throw sys::ArgumentNullException("message");
    }
    auto document = messageDocumentProperty_->Get()->Value();
    auto key = keysById_.find(message->id);
    // A message with id a stored under key k erases k; an id with no recorded key is itself used
    // as the key.
    document.erase(key != keysById_.end() ? key->second : message->id);
    messageDocumentProperty_->Update(document).Forget();
}

} // namespace Kavo::ServerClientMessages
