// The passkeys plugin ("plugin:passkeys|…") of the phone and tablet builds; the desktop shell refuses it.
import { invoke } from "./ipc";

export interface PasskeyCredentialRef {
  id: string;
  transports: readonly string[];
}

export interface AuthenticateOptions {
  challenge: string;
  rp_id: string;
  allow_credentials: readonly PasskeyCredentialRef[];
  user_verification: string;
  timeout_ms: number;
}

/** The platform's assertion; every binary value is base64url text. */
export interface PasskeyAuthentication {
  credential_id: string;
  raw_id: string;
  authenticator_data: string;
  client_data_json: string;
  signature: string;
  user_handle?: string | null;
}

export function passkeyAuthenticate(options: AuthenticateOptions): Promise<PasskeyAuthentication> {
  return invoke<PasskeyAuthentication>("plugin:passkeys|passkey_authenticate", { options });
}

export interface RegisterOptions {
  challenge: string;
  rp_id: string;
  rp_name: string;
  user_id: string;
  user_name: string;
  user_display_name: string;
  user_verification: string;
  attestation: string;
  timeout_ms: number;
  exclude_credentials: readonly PasskeyCredentialRef[];
}

/** The platform's new credential; every binary value is base64url text. */
export interface PasskeyRegistration {
  credential_id: string;
  raw_id: string;
  attestation_object: string;
  client_data_json: string;
}

export function passkeyRegister(options: RegisterOptions): Promise<PasskeyRegistration> {
  return invoke<PasskeyRegistration>("plugin:passkeys|passkey_register", { options });
}
