// How many particles a device draws by default: fewer on phones, tablets and low-density screens. The
// page tells the orb what device it runs on; the orb never asks the browser itself.

export interface DeviceTraits {
  isHandheld: boolean;
  devicePixelRatio: number;
}

/** traits is undefined outside a browser (no navigator). */
export function defaultParticleCount(traits: DeviceTraits | undefined): number {
  if (!traits) return 10_000;
  if (traits.isHandheld) return 5_500;
  return traits.devicePixelRatio < 1.5 ? 6_000 : 10_000;
}
