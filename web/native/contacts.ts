// The contacts plugin ("plugin:contacts|…") of the phone and tablet builds; the desktop shell refuses it.
import { invoke } from "./ipc";

export function requestContactsPermission(): Promise<unknown> {
  return invoke<unknown>("plugin:contacts|request_contacts_permission");
}
