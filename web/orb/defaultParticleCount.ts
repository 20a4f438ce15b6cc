// How many particles a device draws by default: fewer on phones, tablets and low-density screens.
import { maxTouchPoints, userAgent } from "../platform";

export interface DeviceTraits {
  userAgent: string;
  maxTouchPoints: number;
  devicePixelRatio: number;
}

const HANDHELD_AGENT = /iPhone|iPad|iPod|Android|Mobile/i;

/** traits is undefined outside a browser (no navigator). */
export function defaultParticleCount(traits: DeviceTraits | undefined): number {
  if (!traits) return 10_000;
  const isHandheld =
    HANDHELD_AGENT.test(traits.userAgent) ||
    (traits.maxTouchPoints > 1 && !traits.userAgent.includes("Macintosh"));
  if (isHandheld) return 5_500;
  return traits.devicePixelRatio < 1.5 ? 6_000 : 10_000;
}

export function readDeviceTraits(): DeviceTraits | undefined {
  if (typeof navigator === "undefined") return undefined;
  return {
    userAgent: userAgent(),
    maxTouchPoints: maxTouchPoints(),
    devicePixelRatio: typeof window === "undefined" ? 1 : window.devicePixelRatio || 1,
  };
}
