// The platform and browser read from the user agents of phones, tablets and desktops.
import { afterEach, describe, expect, it } from "vitest";
import { agentBrowser, agentPlatform, healthSource, isHandheldDevice } from "./platform";
import { installFakeBridge } from "./test/fakeBridge";

const agents = {
  iPhoneSafari: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1",
  iPad: "Mozilla/5.0 (iPad; CPU OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1",
  androidChrome: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Mobile Safari/537.36",
  macSafari: "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15",
  windowsEdge: "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Safari/537.36 Edg/124.0.0.0",
  linuxFirefox: "Mozilla/5.0 (X11; Linux x86_64; rv:125.0) Gecko/20100101 Firefox/125.0",
  linuxChromium: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chromium/124.0.0.0 Chrome/124.0.0.0 Safari/537.36",
  linuxWebKit: "Mozilla/5.0 (X11; Ubuntu; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)",
  other: "curl/8.5.0",
};

describe("the platform and browser told from the user agent", () => {
  it.each([
    [agents.iPhoneSafari, "iPhone", "Safari"],
    [agents.iPad, "iPad", "Safari"],
    [agents.androidChrome, "Android", "Chrome"],
    [agents.macSafari, "macOS", "Safari"],
    [agents.windowsEdge, "Windows", "Edge"],
    [agents.linuxFirefox, "Linux", "Firefox"],
    [agents.linuxChromium, "Linux", "Browser"],
    [agents.linuxWebKit, "Linux", "Browser"],
    [agents.other, "Unknown", "Browser"],
  ])("%s: %s, %s", (agent, platform, browser) => {
    expect(agentPlatform(agent)).toBe(platform);
    expect(agentBrowser(agent)).toBe(browser);
  });
});

describe("where Apple Health numbers come from", () => {
  afterEach(() => {
    delete window.__QUVO_IPC__;
  });

  it.each([
    [false, agents.macSafari, 0, "appleDeviceBrowser"],
    [false, agents.iPhoneSafari, 5, "appleDeviceBrowser"],
    [false, agents.windowsEdge, 0, "none"],
    [false, agents.linuxFirefox, 0, "none"],
    [true, agents.macSafari, 0, "desktop"],
    [true, agents.linuxWebKit, 0, "desktop"],
    [true, agents.macSafari, 5, "mobile"],
    [true, agents.iPhoneSafari, 5, "mobile"],
    [true, agents.iPad, 5, "mobile"],
    [true, agents.androidChrome, 5, "none"],
  ])("native %s, %s with %s touch points: %s", (native, agent, touchPoints, source) => {
    if (native) installFakeBridge();
    expect(healthSource(agent, touchPoints)).toBe(source);
  });
});

describe("handheld devices, which draw the orb with fewer particles", () => {
  const desktop = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)";
  const mac = "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0) AppleWebKit/605.1.15 (KHTML, like Gecko)";
  it.each([
    ["an iPhone", "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0)", 5, true],
    ["a lower-case mobile agent", "some mobile browser", 0, true],
    ["a touch screen that is no Mac", desktop, 10, true],
    ["an iPad that reports a Mac", mac, 5, false],
    ["a single touch point", desktop, 1, false],
    ["a desktop", desktop, 0, false],
  ])("%s", (_label, agent, touchPoints, isHandheld) => {
    expect(isHandheldDevice(agent, touchPoints)).toBe(isHandheld);
  });
});
