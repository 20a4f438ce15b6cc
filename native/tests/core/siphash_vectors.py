#!/usr/bin/env python3
"""Known answers of SipHash-1-3-128, computed by OpenSSL's SipHash (an implementation independent of
ours), for the C++ test that reads fixtures/siphash13_128.txt.

  siphash_vectors.py --write FILE   computes the vectors and writes FILE
  siphash_vectors.py --check FILE   recomputes every line of FILE and fails on any difference
"""
import subprocess
import sys

REFERENCE_KEY = bytes(range(16))
# The designers' published SipHash-2-4-128 answer for the empty message under the key 00..0f: it
# shows that OpenSSL's 128-bit output has the reference byte order.
DESIGNERS_EMPTY_2_4_128 = "a3817f04ba25a8e66df67214c7550293"


def openssl_siphash(key, message, c_rounds, d_rounds):
    out = subprocess.run(
        ["openssl", "mac", "-macopt", "hexkey:" + key.hex(), "-macopt", "size:16",
         "-macopt", "c-rounds:%d" % c_rounds, "-macopt", "d-rounds:%d" % d_rounds, "SIPHASH"],
        input=message, capture_output=True, check=True).stdout
    return bytes.fromhex(out.decode().strip())


def key_bytes(k0, k1):
    return k0.to_bytes(8, "little") + k1.to_bytes(8, "little")


def cases():
    k0 = int.from_bytes(REFERENCE_KEY[:8], "little")
    k1 = int.from_bytes(REFERENCE_KEY[8:], "little")
    for length in list(range(17)) + [31, 32, 63]:
        yield k0, k1, bytes(range(length))
    # The asset table's own use: k0 = 0 and k1 the table's key, over paths.
    for table_key in (0, 0x0123456789ABCDEF, 0xFFFFFFFFFFFFFFFF):
        for path in (b"", b"/index.html", b"/assets/index-C87DVFiL.js", b"/.well-known/assetlinks.json"):
            yield 0, table_key, path


def line_for(k0, k1, message):
    digest = openssl_siphash(key_bytes(k0, k1), message, 1, 3)
    low = int.from_bytes(digest[:8], "little")
    high = int.from_bytes(digest[8:], "little")
    return "%016x %016x %s %016x %016x" % (k0, k1, message.hex() or "-", low, high)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("--write", "--check"):
        sys.exit(__doc__)
    if openssl_siphash(REFERENCE_KEY, b"", 2, 4).hex() != DESIGNERS_EMPTY_2_4_128:
        sys.exit("OpenSSL's SipHash disagrees with the designers' vector")
    path = sys.argv[2]
    if sys.argv[1] == "--write":
        lines = ["# k0 k1 message(hex, - for none) low high: SipHash-1-3-128, from OpenSSL"]
        lines += [line_for(*case) for case in cases()]
        with open(path, "w") as out:
            out.write("\n".join(lines) + "\n")
        return
    checked = 0
    for line in open(path):
        if line.startswith("#") or not line.strip():
            continue
        k0, k1, message = line.split()[:3]
        expected = line_for(int(k0, 16), int(k1, 16), b"" if message == "-" else bytes.fromhex(message))
        if expected != line.strip():
            sys.exit("OpenSSL disagrees: %s\n          expected %s" % (line.strip(), expected))
        checked += 1
    if checked == 0:
        sys.exit("no vectors in " + path)
    print("%d vectors agree with OpenSSL" % checked)


if __name__ == "__main__":
    main()
