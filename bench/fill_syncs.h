#pragma once

class TestCertificates;

// A fill answered entirely from the memory on a generated tree of `directories` folders: its
// system time beside the same writes done one file at a time, each with its own syncs. False
// when the fill needed a service or wrote nothing.
bool FillSyncsSection(const TestCertificates& certs, int directories);
