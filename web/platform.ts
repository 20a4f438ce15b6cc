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

/** The desktop app: hosted by the native shell on a Mac, or by this Linux desktop shell. */
export function isDesktopNativeHost(agent = userAgent()): boolean {
  if (!isNativeHost() || isPhoneOrTabletAgent(agent)) return false;
  return agent.includes("Mac") || agent.includes("Linux");
}
