// Which voice speaks a turn on each platform, in the desktop app and in a browser.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { speechLanguageTag, speechMode } from "./speechMode";

let bridge: FakeBridge | undefined;
afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
});

const agents = {
  mac: "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko)",
  linux: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)",
  iphone: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15",
  ipad: "Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15",
  android: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36",
};

describe("speechMode", () => {
  it.each([
    ["mac", true, "native"],
    ["linux", true, "native"],
    ["iphone", true, "web"],
    ["ipad", true, "web"],
    ["android", true, "web"],
    ["mac", false, "web"],
    ["linux", false, "web"],
  ] as const)("%s agent, hosted by the shell: %s → %s", (agent, hosted, mode) => {
    if (hosted) bridge = installFakeBridge();
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue(agents[agent]);
    expect(speechMode()).toBe(mode);
  });

  it.each([
    ["de-AT", "de-AT"],
    ["", "en-US"],
  ])("speaks %j as %s", (language, tag) => {
    expect(speechLanguageTag(language)).toBe(tag);
  });
});
