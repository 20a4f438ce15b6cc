// Ids the page makes for decks ("deck-…") and questions ("q-…").

export function newId(prefix: "deck" | "q", random: Partial<Pick<Crypto, "randomUUID">> = globalThis.crypto ?? {}): string {
  if (typeof random.randomUUID === "function") return `${prefix}-${random.randomUUID()}`;
  return `${prefix}-${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
}
