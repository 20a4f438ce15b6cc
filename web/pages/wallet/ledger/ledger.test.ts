// The ledger wallet's rules: conversion to micro-units, the wallet's rate, money as shown, and the
// self-custody demonstration's phrase.
import { describe, expect, it } from "vitest";
import { currencySymbol, formatMoney, microOf, rateOf } from "./ledgerMoney";
import { ledgerWalletOf } from "./ledgerRecords";
import { demoAddress, demoRecoveryPhrase } from "./recoveryPhrase";

describe("amounts on the console", () => {
  it.each([
    [10, 2.7, 3_703_704],
    [27, 2.7, 10_000_000],
    [0.01, 1, 10_000],
  ])("%d at the rate %d is %d micro-units", (amount, rate, micro) => {
    expect(microOf(amount, rate)).toBe(micro);
  });

  it.each([
    [undefined, 1],
    [2.7, 2.7],
    [0, null],
    [-2.7, null],
    ["2.7", null],
    [Number.NaN, null],
  ])("a wallet rate of %j reads %j, and an unusable one converts nothing", (rate, read) => {
    expect(rateOf(rate)).toBe(read);
    expect(ledgerWalletOf({ rate }).rate).toBe(read);
    if (read === null) expect(microOf(10, read)).toBeNull();
  });

  it.each([
    ["EUR", "€"],
    ["gbp", "£"],
    ["JPY", "¥"],
    ["NGN", "₦"],
    ["XCD", "$"],
  ])("%s shows %s", (currency, symbol) => {
    expect(currencySymbol(currency)).toBe(symbol);
  });

  it("formats with two decimals in the locale's way", () => {
    expect(formatMoney(-50, "XCD", "en")).toBe("$-50.00");
    expect(formatMoney(1234.5, "EUR", "de")).toBe("€1.234,50");
  });
});

describe("the self-custody demonstration", () => {
  it("draws 12 words from the list and a quvo1 address of 24 hex digits", () => {
    const phrase = demoRecoveryPhrase(<T extends Uint8Array | Uint32Array>(array: T) => { array.fill(25); return array; });
    expect(phrase).toEqual(Array(12).fill("breeze"));
    expect(demoRecoveryPhrase()).toHaveLength(12);
    expect(demoAddress()).toMatch(/^quvo1[0-9a-f]{24}$/);
  });
});
