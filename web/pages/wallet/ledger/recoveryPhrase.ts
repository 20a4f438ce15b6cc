// The self-custody demonstration's recovery phrase and address: made fresh each time, shown, never kept.

const words = [
  "anchor", "breeze", "cedar", "delta", "ember", "falcon", "grove", "harbor", "indigo", "jasper", "kestrel", "lagoon",
  "meadow", "nectar", "onyx", "pebble", "quartz", "ripple", "summit", "tide", "umber", "violet", "willow", "zephyr",
];

type Random = <T extends Uint8Array | Uint32Array>(array: T) => T;
const platformRandom: Random = (array) => crypto.getRandomValues(array);

export function demoRecoveryPhrase(random: Random = platformRandom): string[] {
  return [...random(new Uint32Array(12))].map((value) => words[value % words.length] ?? words[0] ?? "");
}

export function demoAddress(random: Random = platformRandom): string {
  return `quvo1${[...random(new Uint8Array(12))].map((byte) => byte.toString(16).padStart(2, "0")).join("")}`;
}
