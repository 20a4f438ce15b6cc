// The CBOR reader against the examples of RFC 8949 and the inputs it must refuse.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { CborError, decodeCbor, decodeCborPrefix } from "./cbor";

const hex = (text: string) => Uint8Array.from(Buffer.from(text, "hex"));

describe("decodeCbor", () => {
  it.each<[string, unknown]>([
    ["00", 0],
    ["17", 23],
    ["1818", 24],
    ["1903e8", 1000],
    ["1a000f4240", 1000000],
    ["1b000000e8d4a51000", 1000000000000],
    ["20", -1],
    ["3903e7", -1000],
    ["f90001", 5.960464477539063e-8],
    ["f93c00", 1],
    ["fb3ff199999999999a", 1.1],
    ["f4", false],
    ["f5", true],
    ["f6", null],
    ["4401020304", Uint8Array.from([1, 2, 3, 4])],
    ["6449455446", "IETF"],
    ["62c3bc", "ü"],
    ["83010203", [1, 2, 3]],
    ["8301820203820405", [1, [2, 3], [4, 5]]],
    ["a201020304", new Map([[1, 2], [3, 4]])],
    ["a26161016162820203", new Map<unknown, unknown>([["a", 1], ["b", [2, 3]]])],
  ])("reads %s", (input, expected) => {
    expect(decodeCbor(hex(input))).toEqual(expected);
  });

  it.each([
    ["data that ends early", "1903"],
    ["a byte string longer than the data", "4401"],
    ["trailing bytes", "0000"],
    ["an indefinite-length array", "9f01ff"],
    ["a tag", "c11a514b67b0"],
    ["a map with a repeated key", "a201020103"],
    ["an integer beyond 2^53", "1bffffffffffffffff"],
  ])("refuses %s", (_, input) => {
    expect(() => decodeCbor(hex(input))).toThrow(CborError);
  });

  it("says where the first item ends, so what follows a COSE key can be skipped", () => {
    expect(decodeCborPrefix(hex("a1010200ff"))).toEqual({ value: new Map([[1, 2]]), length: 3 });
  });
});

describe("decodeCbor on a slice of a larger buffer", () => {
  it("reads from the slice, not from the start of the underlying memory", () => {
    const backing = Buffer.from("ffffffff1903e8", "hex");
    expect(decodeCbor(backing.subarray(4))).toBe(1000);
  });
});
