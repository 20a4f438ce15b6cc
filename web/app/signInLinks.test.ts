// Which sign-in links become a visit to the callback, those that opened the app first, then later ones.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { followSignInLinks, pathOfSignInLink } from "./signInLinks";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("sign-in links", () => {
  it.each([
    ["quvo://auth/callback?token=abc", "/auth/callback?token=abc"],
    ["quvo://auth/callback?token=a%2Bb", "/auth/callback?token=a%2Bb"],
    ["https://quvo.app/auth/callback?ref=x&token=t%20u", "/auth/callback?token=t%20u"],
    ["quvo://signin?token=abc", null],
    ["quvo://auth/callback", null],
    ["quvo://auth/callback?token=", null],
    ["auth/callback?token=abc", null],
  ])("%s leads to %s", (link, expected) => {
    expect(pathOfSignInLink(link)).toBe(expected);
  });

  it("follows the links that opened the app, one after another, then each later delivery", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:deep-link|get_current", () => [
      "quvo://auth/callback?token=first",
      "quvo://other",
      "quvo://auth/callback?token=second",
    ]);
    const navigate = vi.fn();
    followSignInLinks(navigate);
    await flush();
    expect(navigate.mock.calls).toEqual([["/auth/callback?token=first"], ["/auth/callback?token=second"]]);

    bridge.fire("deep-link://new-url", ["quvo://auth/callback?token=later", "quvo://auth/callback"]);
    expect(navigate).toHaveBeenLastCalledWith("/auth/callback?token=later");
    expect(navigate).toHaveBeenCalledTimes(3);
  });

  it.each([
    ["fails", () => Promise.reject("no deep-link service")],
    ["answers null", () => null],
  ])("still follows later links when asking for the opening ones %s", async (_case, answer) => {
    bridge = installFakeBridge();
    bridge.handle("plugin:deep-link|get_current", answer);
    const navigate = vi.fn();
    followSignInLinks(navigate);
    await flush();
    expect(navigate).not.toHaveBeenCalled();
    bridge.fire("deep-link://new-url", ["quvo://auth/callback?token=t"]);
    expect(navigate).toHaveBeenCalledWith("/auth/callback?token=t");
  });
});
