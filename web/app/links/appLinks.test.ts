// The links that open the app: sign-in links and providers' returns become visits to their pages,
// those that opened the app first, then later ones.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { followAppLinks, pathOfAppLink } from "./appLinks";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("a provider's return to the app", () => {
  it.each([
    ["quvo://connect/github?code=abc&state=s1", "/connect/github?code=abc&state=s1"],
    ["quvo://connect/spotify?error=access_denied&state=s2", "/connect/spotify?error=access_denied&state=s2"],
    ["QUVO://connect/github?code=abc&state=s1", null],
    ["Quvo://connect/github?code=abc&state=s1", null],
    ["quvo://connect/plaid?public_token=public-1&extra=x", "/connect/plaid?public_token=public-1"],
    ["quvo://connect/github?code=a%2Bb%26c", "/connect/github?code=a%2Bb%26c"],
    ["quvo://connect/github", "/connect/github"],
    ["quvo://connect/github/?code=c", "/connect/github?code=c"],
    ["quvo://connect/github/extra?code=c", null],
    ["quvo://connect/git%2Fhub?code=c", null],
    ["quvo://connect/?code=c", null],
    ["quvo://other/github?code=c", null],
    ["https://quvo.app/connect/github?code=c", null],
    ["not a link", null],
  ])("%s leads to %s", (link, expected) => {
    expect(pathOfAppLink(link)).toBe(expected);
  });
});

describe("following the app's links", () => {
  it("follows the links that opened the app, one after another, then each later delivery", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:deep-link|get_current", () => [
      "quvo://auth/callback?token=first",
      "quvo://other",
      "quvo://connect/github?code=c1",
    ]);
    const navigate = vi.fn();
    followAppLinks(navigate);
    await flush();
    expect(navigate.mock.calls).toEqual([["/auth/callback?token=first"], ["/connect/github?code=c1"]]);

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
    followAppLinks(navigate);
    await flush();
    expect(navigate).not.toHaveBeenCalled();
    bridge.fire("deep-link://new-url", ["quvo://connect/plaid?public_token=p1"]);
    expect(navigate).toHaveBeenCalledWith("/connect/plaid?public_token=p1");
  });
});
