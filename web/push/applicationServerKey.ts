// The maker's push (VAPID) public key, a build setting: an uncompressed P-256 point (65 bytes) written
// as unpadded base64url. Both subscription paths use it.

const builtInKey = "BLZa19o7GMqbfdkZ82PBCjyO1GO8ZPUfsRP-ZP2ggK3GFERrFQrLRqtPc7k5wQnAWJtPCoImy5-b5HPYHhEtELA";

function configuredKey(value: unknown): string | null {
  return typeof value === "string" && value.trim() !== "" ? value.trim() : null;
}

export const applicationServerKey = configuredKey(import.meta.env.VITE_QUVO_PUSH_PUBLIC_KEY) ?? builtInKey;
