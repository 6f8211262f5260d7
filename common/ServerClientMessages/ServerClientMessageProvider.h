// Mirrors the messages document (message key to the message's JSON object) into messages found
// by their own id and a list sorted by creation time, reusing message objects through a pool.
#pragma once

#include "Database/IDatabaseDocumentProperty.h"
#include "Initalizables/IInitializable.h"
#include "ServerClientMessages/IServerClientMessageProvider.h"
#include "rx/Core.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Kavo::ServerClientMessages {

class ServerClientMessageProvider final : public IServerClientMessageProvider,
                                          public virtual Initializables::IInitializable,
                                          public virtual rx::IDisposable {
public:
    using DocumentProperty = Database::IDatabaseDocumentProperty<Database::DocumentDictionary>;

    explicit ServerClientMessageProvider(sys::Ref<DocumentProperty> messageDocumentProperty);

    sys::Ref<MessageDictionary> MessagesById() const override { return messagesById_; }
    const std::vector<sys::Ref<ServerClientMessage>>& MessagesSortedByTimestamp() const override {
        return messagesSortedByTimestamp_;
    }
    void DiscardMessage(const sys::Ref<ServerClientMessage>& message) override;

    void Initialize() override;
    void Dispose() override;

    // Spare message objects, for tests of the reuse.
    std::size_t PoolCount() const { return pool_.size(); }

private:
    void OnDocumentChanged(const Database::DocumentDictionary& document);
    void Insert(const sys::Ref<ServerClientMessage>& message);
    void Unlist(const sys::Ref<ServerClientMessage>& message);
    void Remove(const std::string& id);

    sys::Ref<DocumentProperty> messageDocumentProperty_;
    std::vector<sys::Ref<ServerClientMessage>> pool_;
    std::set<std::string> presentKeys_;
    sys::Ref<rx::ReactiveDictionary<std::string, sys::Ref<ServerClientMessage>>> messagesById_;
    std::vector<sys::Ref<ServerClientMessage>> messagesSortedByTimestamp_;
    // The document key each message came under: a key need not equal the message's id.
    std::map<std::string, std::string> keysById_;
    sys::Ref<rx::IDisposable> subscription_;
};

} // namespace Kavo::ServerClientMessages
