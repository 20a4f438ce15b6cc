// The offline-payment simulator: parties with real ECDSA P-256 keys, notes signed by the payer and
// held by the payee, and reconciliation that settles each payer-and-counter pair once. Transport and
// secure element are simulated; everything lives in memory and is gone when the simulator closes.
import { base64ToBytes as bytesOf, bytesToBase64 as base64Of } from "../../../encoding";

export interface OfflineNote {
  from: string;
  to: string;
  amount: number;
  counter: number;
  nonce: string;
  ts: number;
  sig: string;
  verified: boolean;
}

export interface SimParty {
  name: string;
  keys: CryptoKeyPair;
  balance: number;
  earmarked: number;
  counter: number;
  online: boolean;
  held: OfflineNote[];
}

/** A log line as a text key of the simulator's namespace and its values. */
export interface SimEvent {
  key: string;
  params: Record<string, string | number>;
}

export interface SimState {
  parties: SimParty[];
  /** "payer|counter" of every note settled since the simulator opened. */
  settled: ReadonlySet<string>;
  log: SimEvent[];
}

export const purseLoad = 100;
export const offlinePayment = 50;
const signature = { name: "ECDSA", hash: "SHA-256" } as const;

export function signedText(note: Pick<OfflineNote, "from" | "to" | "amount" | "counter" | "nonce" | "ts">): string {
  return [note.from, note.to, note.amount, note.counter, note.nonce, note.ts].join("|");
}

const encoded = (text: string) => new TextEncoder().encode(text);

export async function verifyNote(note: OfflineNote, publicKey: CryptoKey): Promise<boolean> {
  try {
    return await crypto.subtle.verify(signature, publicKey, bytesOf(note.sig), encoded(signedText(note)));
  } catch {
    // Not a failure: a signature whose bytes cannot even be checked is no valid one.
    return false;
  }
}

async function makeParty(name: string, balance: number): Promise<SimParty> {
  const keys = await crypto.subtle.generateKey({ name: "ECDSA", namedCurve: "P-256" }, false, ["sign", "verify"]);
  return { name, keys, balance, earmarked: 0, counter: 0, online: true, held: [] };
}

export async function openSimulator(): Promise<SimState> {
  const parties = await Promise.all([makeParty("You", 500), makeParty("Ama", 0), makeParty("Marcus", 0)]);
  return { parties, settled: new Set(), log: [] };
}

const withLog = (state: SimState, ...events: SimEvent[]): SimEvent[] => [...events.reverse(), ...state.log];

function replaceParty(parties: SimParty[], next: SimParty): SimParty[] {
  return parties.map((party) => (party.name === next.name ? next : party));
}

export function toggleOnline(state: SimState, name: string): SimState {
  const party = state.parties.find((candidate) => candidate.name === name);
  if (!party) return state;
  const online = !party.online;
  return {
    ...state,
    parties: replaceParty(state.parties, { ...party, online }),
    log: withLog(state, { key: online ? "wentOnline" : "wentOffline", params: { name } }),
  };
}

export function loadPurse(state: SimState, name: string): SimState {
  const party = state.parties.find((candidate) => candidate.name === name);
  if (!party || !party.online || party.balance < purseLoad) return state;
  return {
    ...state,
    parties: replaceParty(state.parties, { ...party, balance: party.balance - purseLoad, earmarked: party.earmarked + purseLoad }),
    log: withLog(state, { key: "loaded", params: { name, amount: purseLoad } }),
  };
}

async function signNote(payer: SimParty, to: string, amount: number, counter: number): Promise<OfflineNote> {
  const unsigned = { from: payer.name, to, amount, counter, nonce: base64Of(crypto.getRandomValues(new Uint8Array(6))), ts: Date.now() };
  const sig = base64Of(await crypto.subtle.sign(signature, payer.keys.privateKey, encoded(signedText(unsigned))));
  const note = { ...unsigned, sig, verified: false };
  return { ...note, verified: await verifyNote(note, payer.keys.publicKey) };
}

interface Payment {
  to: string;
  /** The counter to sign with; a new one (last + 1) when absent. */
  counter?: number;
  reused?: boolean;
}

/**
 * Pays each payee from the payer's purse. Every payment is checked against the purse as it stood
 * before the first one and every one is deducted, which is what lets the double-spend through here.
 */
export async function payOffline(state: SimState, payerName: string, payments: Payment[], amount = offlinePayment): Promise<SimState> {
  let payer = state.parties.find((candidate) => candidate.name === payerName);
  if (!payer) return state;
  const purseBefore = payer.earmarked;
  let parties = state.parties;
  const events: SimEvent[] = [];
  for (const payment of payments) {
    if (!(amount > 0) || amount > purseBefore) {
      events.push({ key: "exceedsPurse", params: { name: payer.name } });
      break;
    }
    const counter: number = payment.counter ?? payer.counter + 1;
    const note = await signNote(payer, payment.to, amount, counter);
    payer = { ...payer, counter: Math.max(payer.counter, counter), earmarked: payer.earmarked - amount };
    parties = replaceParty(parties, payer);
    const payee = parties.find((candidate) => candidate.name === payment.to);
    if (payee) parties = replaceParty(parties, { ...payee, held: [note, ...payee.held] });
    events.push({
      key: payment.reused ? "paidReused" : "paid",
      params: { from: note.from, to: note.to, amount, counter: note.counter, sigValid: note.verified ? "valid" : "invalid" },
    });
  }
  return { ...state, parties, log: withLog(state, ...events) };
}

/** The first other party is paid a new note, the second one a note with that same counter. */
export function doubleSpend(state: SimState, payerName: string): Promise<SimState> {
  const payer = state.parties.find((candidate) => candidate.name === payerName);
  const others = state.parties.filter((candidate) => candidate.name !== payerName);
  const [first, second] = others;
  if (!payer || !first || !second) return Promise.resolve(state);
  const counter = payer.counter + 1;
  return payOffline(state, payerName, [{ to: first.name, counter }, { to: second.name, counter, reused: true }]);
}

/**
 * Settles the party's held notes, newest first. Each signature is checked again with the payer's
 * public key, so a note edited after it was signed fails whatever its stored flag says.
 */
export async function reconcile(state: SimState, name: string): Promise<SimState> {
  const party = state.parties.find((candidate) => candidate.name === name);
  if (!party) return state;
  if (!party.online) return { ...state, log: withLog(state, { key: "mustBeOnline", params: { name } }) };
  const settled = new Set(state.settled);
  const events: SimEvent[] = [];
  let total = 0;
  for (const note of party.held) {
    const payer = state.parties.find((candidate) => candidate.name === note.from);
    const isGenuine = payer !== undefined && note.verified && (await verifyNote(note, payer.keys.publicKey));
    const pair = `${note.from}|${note.counter}`;
    if (!isGenuine) {
      events.push({ key: "rejectedSignature", params: { amount: note.amount, from: note.from } });
    } else if (settled.has(pair)) {
      events.push({ key: "rejectedDoubleSpend", params: { amount: note.amount, from: note.from, counter: note.counter } });
    } else {
      settled.add(pair);
      total += note.amount;
      events.push({ key: "settled", params: { amount: note.amount, from: note.from, counter: note.counter } });
    }
  }
  return {
    parties: replaceParty(state.parties, { ...party, balance: party.balance + total, held: [] }),
    settled,
    log: withLog(state, ...events),
  };
}
