#pragma once
// Room for the contact list model of the ICQ contacts window: the contacts of the own UIN
// (the ".lst" file of the ICQ folder) with their nick, status and compatibility score, shared
// by the contact list and the message pages. It arrives with those windows; nothing here yet.
