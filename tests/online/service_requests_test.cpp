/*
 * Expects requestRoute, given each Request value below kRequestCount, to return the row naming
 * that same value.
 */
#include "online/service_requests.h"

#include <gtest/gtest.h>

namespace kirra {
namespace {

TEST(ServiceRequests, EveryRequestFindsItsOwnRow) {
    for (std::size_t i = 0; i < kRequestCount; ++i) {
        const auto request = static_cast<Request>(i);
        EXPECT_EQ(requestRoute(request).request, request) << i;
    }
}

}  // namespace
}  // namespace kirra
