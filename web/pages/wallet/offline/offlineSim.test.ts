// The offline-payment simulator on the platform's real Web Crypto: signatures, the double spend, the
// overdrawn purse and reconciling only while online.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { doubleSpend, loadPurse, openSimulator, payOffline, reconcile, toggleOnline, type SimState } from "./offlineSim";

const party = (state: SimState, name: string) => state.parties.find((candidate) => candidate.name === name)!;
const keys = (state: SimState) => state.log.map((event) => event.key);

describe("the offline-payment simulator", () => {
  it("pays a signed note offline and settles it once the payee reconciles", async () => {
    let state = loadPurse(await openSimulator(), "You");
    state = toggleOnline(state, "You");
    state = await payOffline(state, "You", [{ to: "Ama" }]);
    expect(party(state, "You")).toMatchObject({ balance: 400, earmarked: 50, counter: 1, online: false });
    expect(party(state, "Ama").held).toMatchObject([{ from: "You", to: "Ama", amount: 50, counter: 1, verified: true }]);
    expect(party(state, "Ama").held[0]?.nonce).toMatch(/^[A-Za-z0-9+/]{8}$/);
    expect(state.log[0]).toEqual({ key: "paid", params: { from: "You", to: "Ama", amount: 50, counter: 1, sigValid: "valid" } });
    state = await reconcile(state, "Ama");
    expect(party(state, "Ama")).toMatchObject({ balance: 50, held: [] });
    expect(state.log[0]).toEqual({ key: "settled", params: { amount: 50, from: "You", counter: 1 } });
  });

  it("rejects a note whose amount was edited after signing, although its stored flag says verified", async () => {
    let state = await payOffline(loadPurse(await openSimulator(), "You"), "You", [{ to: "Ama" }]);
    const ama = party(state, "Ama");
    const edited = { ...ama.held[0]!, amount: 500 };
    state = { ...state, parties: state.parties.map((p) => (p.name === "Ama" ? { ...ama, held: [edited] } : p)) };
    state = await reconcile(state, "Ama");
    expect(party(state, "Ama")).toMatchObject({ balance: 0, held: [] });
    expect(state.log[0]).toEqual({ key: "rejectedSignature", params: { amount: 500, from: "You" } });
  });

  it("lets a double spend through offline and settles only the first reconciled note", async () => {
    let state = await doubleSpend(loadPurse(await openSimulator(), "You"), "You");
    const [toAma, toMarcus] = [party(state, "Ama").held[0], party(state, "Marcus").held[0]];
    expect(toAma?.counter).toBe(1);
    expect(toMarcus?.counter).toBe(1);
    expect(keys(state).slice(0, 2)).toEqual(["paidReused", "paid"]);
    state = await reconcile(state, "Marcus");
    state = await reconcile(state, "Ama");
    expect(party(state, "Marcus").balance).toBe(50);
    expect(party(state, "Ama")).toMatchObject({ balance: 0, held: [] });
    expect(state.log[0]).toEqual({ key: "rejectedDoubleSpend", params: { amount: 50, from: "You", counter: 1 } });
  });

  it("checks both double-spent notes against the purse as it stood, leaving $-50.00", async () => {
    let state = await payOffline(loadPurse(await openSimulator(), "You"), "You", [{ to: "Marcus" }]);
    expect(party(state, "You").earmarked).toBe(50);
    state = await doubleSpend(state, "You");
    expect(party(state, "You")).toMatchObject({ earmarked: -50, counter: 2 });
    expect(party(state, "Ama").held).toHaveLength(1);
    expect(party(state, "Marcus").held).toHaveLength(2);
  });

  it("refuses to pay more than the purse and to reconcile offline", async () => {
    let state = await payOffline(await openSimulator(), "You", [{ to: "Ama" }]);
    expect(state.log[0]).toEqual({ key: "exceedsPurse", params: { name: "You" } });
    expect(party(state, "Ama").held).toEqual([]);
    state = await payOffline(loadPurse(state, "You"), "You", [{ to: "Ama" }]);
    state = await reconcile(toggleOnline(state, "Ama"), "Ama");
    expect(state.log[0]).toEqual({ key: "mustBeOnline", params: { name: "Ama" } });
    expect(party(state, "Ama").held).toHaveLength(1);
  });

  it("loads the purse only while online with the balance for it", async () => {
    const offline = toggleOnline(await openSimulator(), "You");
    expect(loadPurse(offline, "You")).toBe(offline);
    const ama = await openSimulator();
    expect(loadPurse(ama, "Ama")).toBe(ama);
  });
});
