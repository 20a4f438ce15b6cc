// The shell's services, registered in their start-up order.
#pragma once

namespace quvo::shell::core {
class Builder;
}

namespace quvo::app {

void register_services(shell::core::Builder& builder);

}  // namespace quvo::app
