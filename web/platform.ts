// The one reader of the user agent. The desktop shell on Linux plays the part the Mac shell plays
// elsewhere, so every "Mac in the native shell" test is answered here, once.
import { isNativeHost } from "./native";

export function userAgent(): string {
  return typeof navigator === "undefined" ? "" : navigator.userAgent;
}

export function maxTouchPoints(): number {
  return typeof navigator === "undefined" ? 0 : (navigator.maxTouchPoints ?? 0);
}

/** Phones and tablets: "iPhone", "iPad", "iPod" or "Android" in the user agent. */
export function isPhoneOrTabletAgent(agent = userAgent()): boolean {
  return /iPhone|iPad|iPod|Android/.test(agent);
}

/** Phones and tablets for drawing budgets: a mobile agent, or several touch points on anything but a
 * Mac (an iPad asking for desktop pages still says "Macintosh" and draws like one). */
export function isHandheldDevice(agent = userAgent(), touchPoints = maxTouchPoints()): boolean {
  return /iPhone|iPad|iPod|Android|Mobile/i.test(agent) || (touchPoints > 1 && !agent.includes("Macintosh"));
}

/** What the orb sizes itself by; undefined outside a browser. */
export function deviceTraits(): { isHandheld: boolean; devicePixelRatio: number } | undefined {
  if (typeof navigator === "undefined") return undefined;
  return { isHandheld: isHandheldDevice(), devicePixelRatio: typeof window === "undefined" ? 1 : window.devicePixelRatio || 1 };
}

/** The desktop app: hosted by the native shell on a Mac, or by this Linux desktop shell. */
export function isDesktopNativeHost(agent = userAgent()): boolean {
  if (!isNativeHost() || isPhoneOrTabletAgent(agent)) return false;
  return agent.includes("Mac") || agent.includes("Linux");
}

/** The device's platform as people name it, told from the user agent. */
export function agentPlatform(agent = userAgent()): string {
  const platforms: [mark: string, name: string][] = [
    ["iPhone", "iPhone"],
    ["iPad", "iPad"],
    ["Android", "Android"],
    ["Mac", "macOS"],
    ["Win", "Windows"],
    ["Linux", "Linux"],
  ];
  return platforms.find(([mark]) => agent.includes(mark))?.[1] ?? "Unknown";
}

/** The browser's name, told from the user agent; Chromium-based and Safari agents name each other too. */
export function agentBrowser(agent = userAgent()): string {
  if (agent.includes("Edg/")) return "Edge";
  if (agent.includes("Chrome/") && !agent.includes("Chromium")) return "Chrome";
  if (agent.includes("Firefox/")) return "Firefox";
  if (agent.includes("Safari/") && !agent.includes("Chrome")) return "Safari";
  return "Browser";
}

/**
 * Where this page can get Apple Health numbers: the phone or tablet build's own plugin, the desktop
 * shell's command, a browser on an Apple device (the app would have them), or nowhere.
 */
export type HealthSource = "mobile" | "desktop" | "appleDeviceBrowser" | "none";

export function healthSource(agent = userAgent(), touchPoints = maxTouchPoints()): HealthSource {
  if (!isNativeHost()) return /Mac|iPhone|iPad/.test(agent) ? "appleDeviceBrowser" : "none";
  // iPadOS reports itself as a Mac; only its touch screen tells it apart.
  if (/iPhone|iPad/.test(agent) || (agent.includes("Macintosh") && touchPoints > 1)) return "mobile";
  return isDesktopNativeHost(agent) ? "desktop" : "none";
}

/** The phone and tablet builds: hosted by the native shell on an iPhone, iPad or Android agent. */
export function isMobileNativeHost(agent = userAgent()): boolean {
  return isNativeHost() && isPhoneOrTabletAgent(agent);
}

/** The device's platform name as the browser reports it ("MacIntel", "Win32", "Linux x86_64"). */
export function platformName(): string {
  return typeof navigator === "undefined" ? "" : navigator.platform;
}

/** Apple's desktops and devices, whose command key is ⌘. */
export function isApplePlatform(platform = platformName()): boolean {
  return /Mac|iPhone|iPad/.test(platform);
}

/**
 * The native hosts keep the page on the app's own origin, which an outside site cannot send the
 * browser back to: a provider's return comes to these hosts as a "quvo:" link instead.
 */
export function returnsThroughAppLink(): boolean {
  return isNativeHost();
}
