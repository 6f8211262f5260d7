// The messages the server has left for the player: by id, and oldest first.
#pragma once

#include "ServerClientMessages/ServerClientMessage.h"
#include "rx/ReactiveDictionary.h"

#include <string>
#include <vector>

namespace Kavo::ServerClientMessages {

class IServerClientMessageProvider : public virtual sys::Object {
public:
    using MessageDictionary = rx::IReadOnlyReactiveDictionary<std::string, sys::Ref<ServerClientMessage>>;

    virtual sys::Ref<MessageDictionary> MessagesById() const = 0;
    // By creation time, then by id.
    virtual const std::vector<sys::Ref<ServerClientMessage>>& MessagesSortedByTimestamp() const = 0;
    // Removes the message from the document (it leaves the collections when the document changes).
    virtual void DiscardMessage(const sys::Ref<ServerClientMessage>& message) = 0;
};

} // namespace Kavo::ServerClientMessages
